/*
 * Turns a box request (a prompt, bits that choose buttons, default and icon, and a title) into an
 * answer through the installed service. By default that service is a QMessageBox built from the
 * bits; a test may install the scripted one instead, which records each box and replays queued
 * answers. MsgBox fills an empty title with the application's display name, and ReportError goes
 * through it with the critical icon. The widget box remembers the window that had the keyboard
 * when it opened and hands the keyboard back to that window as the box closes.
 */
#include "forms/MessageBox.h"

#include "forms/Forms.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace hestova::forms {

namespace {

// The installed service; null means messageBoxService falls back to the built-in widget boxes.
MessageBoxService *&currentService()
{
    static MessageBoxService *service = nullptr;
    return service;
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int answer;
};

// Maps the button-set bits to Qt buttons and answers in their shown order, and defaultIndex counts
// into that order; any value outside the known sets gives OK alone.
QList<ButtonChoice> buttonsOf(int buttons)
{
    switch (buttons & ButtonSetMask) {
    case vbOKCancel:
        return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo:
        return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel:
        return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default:
        return {{QMessageBox::Ok, vbOK}};
    }
}

// The default-button bits, shifted down by 8, index the choices; an index past the set falls back
// to the first, e.g. an index of 2 with a two-button set gives 0.
int defaultIndex(int buttons, int count)
{
    const int index = (buttons & DefaultButtonMask) >> 8;
    return index < count ? index : 0;
}

QMessageBox::Icon iconOf(int buttons)
{
    switch (buttons & IconMask) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// A box that closes with the keyboard hands it back, before it hides, to the window that opened it (the one that
// had the keyboard then): the window manager would give it to the window used before, maybe another program's.
// A button (also Escape's) closes the box without done(); a close from outside goes through it.
class OwnedMessageBox : public QMessageBox {
public:
    // Taken at construction, before the box is shown and becomes the active window itself.
    OwnedMessageBox() : m_opener(Forms::keyboardHolder())
    {
        connect(this, &QMessageBox::buttonClicked, this, &OwnedMessageBox::handKeyboardBack);
    }

    void done(int result) override
    {
        handKeyboardBack();
        QMessageBox::done(result);
    }

private:
    void handKeyboardBack()
    {
        // Only while the box itself is active: a box closed while another program has the keyboard
        // leaves the keyboard there.
        if (QApplication::activeWindow() == this)
            Forms::handKeyboardTo(m_opener);
    }

    QPointer<Form> m_opener;
};

}  // namespace

int defaultAnswer(int buttons)
{
    const QList<ButtonChoice> choices = buttonsOf(buttons);
    return choices.at(defaultIndex(buttons, choices.size())).answer;
}

void WidgetMessageBoxes::compose(QMessageBox &box, const QString &prompt, int buttons, const QString &title)
{
    box.setIcon(iconOf(buttons));
    box.setWindowTitle(title);
    box.setText(prompt);
    const QList<ButtonChoice> choices = buttonsOf(buttons);
    for (const ButtonChoice &choice : choices)
        box.addButton(choice.button);
    box.setDefaultButton(choices.at(defaultIndex(buttons, choices.size())).button);
}

int WidgetMessageBoxes::show(const QString &prompt, int buttons, const QString &title)
{
    OwnedMessageBox box;
    compose(box, prompt, buttons, title);
    box.exec();
    const QList<ButtonChoice> choices = buttonsOf(buttons);
    const auto pressed = box.standardButton(box.clickedButton());
    for (const ButtonChoice &choice : choices) {
        if (choice.button == pressed)
            return choice.answer;
    }
    // Closed with Escape or the window's close: the Cancel/No answer where the set has one, else the default.
    for (const ButtonChoice &choice : choices) {
        if (choice.answer == vbCancel)
            return vbCancel;
    }
    // Yes/No has no Cancel, so a box closed without a button answers No.
    if ((buttons & ButtonSetMask) == vbYesNo)
        return vbNo;
    return defaultAnswer(buttons);
}

void setMessageBoxService(MessageBoxService *service)
{
    currentService() = service;
}

MessageBoxService &messageBoxService()
{
    static WidgetMessageBoxes widgets;
    MessageBoxService *service = currentService();
    return service ? *service : widgets;
}

int MsgBox(const QString &prompt, int buttons, const QString &title)
{
    const QString shownTitle = title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
    return messageBoxService().show(prompt, buttons, shownTitle);
}

void ReportError(const hestova::AppError &error)
{
    MsgBox(error.boxText(), vbCritical, QStringLiteral("错误"));
}

// Installs itself on construction and restores whichever service was current on destruction, so
// scripted boxes nest within a scope.
ScriptedMessageBoxes::ScriptedMessageBoxes() : m_previous(currentService())
{
    setMessageBoxService(this);
}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    setMessageBoxService(m_previous);
}

void ScriptedMessageBoxes::answerNext(int answer)
{
    m_answers.enqueue(answer);
}

void ScriptedMessageBoxes::clear()
{
    m_answers.clear();
    m_boxes.clear();
}

int ScriptedMessageBoxes::show(const QString &prompt, int buttons, const QString &title)
{
    Box box;
    box.text = prompt;
    box.buttons = buttons;
    box.title = title;
    // Queued answers are used in order; once they run out, each box gets its default answer, and
    // scripted records which of the two it was.
    box.scripted = !m_answers.isEmpty();
    box.answer = box.scripted ? m_answers.dequeue() : defaultAnswer(buttons);
    m_boxes.append(box);
    return box.answer;
}

}  // namespace hestova::forms
