/*
 * Drives the program's start, Mmain::Main, against a temporary application folder, with message
 * boxes replaced by a scripted service that records each box instead of showing it. Each test
 * checks what a start leaves behind: the data source in the folder's ODBC ini, the main window
 * loaded and shown, the boxes raised, and the quits counted by the hook. Teardown unloads the main
 * window and runs the deferred deletes, so the next test starts with no window registered.
 */
#include "windows/Mainform.h"
#include "Mmain.h"

#include "TempAppFolder.h"
#include "TestDatabaseFile.h"
#include "core/AppError.h"
#include "core/AppFolder.h"
#include "db/Connection.h"
#include "forms/Forms.h"
#include "forms/MessageBox.h"
#include "odbcini/OdbcInstaller.h"
#include "surveydata/SurveyDataSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace hestova::forms;

namespace {

class StartModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.copyControls();
        folder.copySkin();
        // Counts the program's end in place of quitting the event loop, so a test can assert on
        // it.
        Forms::setQuitHook([this] { ++quits; });
    }
    void TearDown() override
    {
        Forms::unload<Mainform>();
        // Forms::Unload destroys the window with deleteLater; without delivering those deletes
        // here the window would outlive the test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // An empty hook restores the default quit; the hook captures this fixture, which is about
        // to go.
        Forms::setQuitHook(nullptr);
    }

    TempAppFolder folder;
    // Stands as the message box service for the test's lifetime; boxes left unscripted take their
    // default answer.
    ScriptedMessageBoxes boxes;
    int quits = 0;
};

TEST_F(StartModule, MainRegistersTheDataSourceThenShowsTheMainWindow)
{
    EXPECT_EQ(Mmain::SurveyKind, 0);
    EXPECT_FALSE(Mmain::SurveyDate.isValid());
    EXPECT_FALSE(Forms::isLoaded<Mainform>());
    Mmain::Main();

    QFile odbcIni(folder.odbcIniPath());
    ASSERT_TRUE(odbcIni.open(QIODevice::ReadOnly)) << "no data source was registered";
    EXPECT_TRUE(odbcIni.readAll().contains("myddc"));

    Mainform *mainform = Forms::find<Mainform>();
    ASSERT_NE(mainform, nullptr);
    EXPECT_TRUE(mainform->isVisible());
    EXPECT_EQ(mainform->windowTitle(), QStringLiteral("Hestova"));
    EXPECT_EQ(mainform->ScaleWidth(), 9045);
    EXPECT_EQ(Forms::loadedCount(), 1);
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().text.toStdString();
}

TEST_F(StartModule, StartedFromAFolderWhosePathItCannotUseItSaysSoAndStartsNothing)
{
    // Bytes that are no UTF-8 cannot be carried to the files; a line break cannot be written into the data source;
    // SQLite opens a database by a path of at most 504 bytes, so the folder may have 496 (504 less "/myd.mdb"), and a
    // myd.mdb that is a link must lead to one of 504 at most.
    try {
        hestova::AppFolder::checkCarried(QByteArray("/srv/lat\xe9n"));
        ADD_FAILURE() << "a folder named in Latin-1 was taken";
    } catch (const hestova::AppError &error) {
        // checkCarried throws ErrorNumber::PathNotFound, which the box reports as 76.
        EXPECT_EQ(error.number(), 76);
        EXPECT_TRUE(error.description().contains(QStringLiteral("的路径含有不是 UTF-8 编码的字节")));
    }
    // Named in Chinese, as operators name folders: 3 bytes a character.
    const auto bytes = [](const QString &path) { return QFile::encodeName(path).size(); };
    QString longest = folder.path();
    // Adds names of 80 three-byte characters, 241 bytes with the slash, while more than 242 bytes
    // remain, so no single name grows past 242 bytes.
    while (496 - bytes(longest) > 242)
        longest += QLatin1Char('/') + QString(80, QChar(0x75c5));
    const qsizetype last = 496 - bytes(longest) - 1;
    // Fills the remaining budget exactly: with last = 100, 33 characters and one 'x' give 100
    // bytes, and longest reaches 496 bytes, the most a folder may have.
    longest += QLatin1Char('/') + QString(last / 3, QChar(0x623f)) + QString(last % 3, QLatin1Char('x'));
    const QString broken = folder.file(QStringLiteral("hospital\nsurveys"));
    // The link's target does not exist yet: realpath fails, the target is empty and checkCarried
    // lets it pass.
    ASSERT_TRUE(QFile::link(longest + QStringLiteral("x/myd.mdb"), folder.file(QStringLiteral("myd.mdb"))));
    EXPECT_NO_THROW(hestova::AppFolder::checkCarried(QFile::encodeName(folder.path()))) << "a link to no file is left";
    ASSERT_TRUE(QDir().mkpath(longest + QLatin1Char('x')));
    // Now the link resolves to 505 bytes, one past the limit, which the third refused folder
    // relies on.
    ASSERT_TRUE(QFile(longest + QStringLiteral("x/myd.mdb")).open(QIODevice::WriteOnly));
    // Each refused folder must raise exactly one box, load no window and register no data source.
    for (const auto &[refused, start] : QList<std::pair<QString, QString>>{
             {broken, QStringLiteral("76：  本程序所在的文件夹 %1/hospital\\nsurveys 的路径含有换行符").arg(folder.path())},
             {longest + QLatin1Char('x'),
              QStringLiteral("76：  本程序所在的文件夹 %1x 的路径有 497 字节，其中数据库文件 myd.mdb 的路径超过了 SQLite 所能打开的 "
                             "504 字节，所以没有注册数据源，也没有打开窗口。请把这个文件夹移到或改名为不超过 496 字节的路径，再启动本程序")
                  .arg(longest)},
             {folder.path(),
              QStringLiteral("76：  数据库文件 %1/myd.mdb 指向的路径 %2x/myd.mdb 有 505 字节，超过了 SQLite 所能打开的 504 字节，所以"
                             "没有注册数据源，也没有打开窗口。请让它指向不超过 504 字节的路径，再启动本程序")
                  .arg(folder.path(), longest)}}) {
        ASSERT_TRUE(QDir().mkpath(refused));
        hestova::AppFolder::setPath(refused);
        boxes.clear();
        Mmain::Main();
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_TRUE(boxes.last().text.startsWith(start)) << boxes.last().text.toStdString();
        EXPECT_EQ(Forms::loadedCount(), 0);
        EXPECT_FALSE(QFile::exists(folder.odbcIniPath())) << "nothing registered";
    }

    // A carriage return alone stays within the data source's one line, and a folder of 496 bytes leaves the database
    // a path SQLite opens: those folders are used, the first with a myd.mdb that leads to the second's, of 504 bytes.
    const QString carriageReturn = folder.file(QStringLiteral("ward\rA"));
    // A folder whose name holds a carriage return, made as a link to the test folder so the
    // shipped files are found through it.
    ASSERT_TRUE(QFile::link(folder.path(), carriageReturn));
    ASSERT_TRUE(QDir().mkpath(longest));
    for (const QString &shipped : {"controls", "skin", "ico"})
        ASSERT_TRUE(QFile::link(folder.file(shipped), longest + QLatin1Char('/') + shipped));
    TestDatabase::createFile(longest + QStringLiteral("/myd.mdb"));
    ASSERT_TRUE(QFile::remove(folder.file(QStringLiteral("myd.mdb"))));
    // The carriage-return folder's myd.mdb now leads to the 496-byte folder's, whose resolved path
    // has exactly 504 bytes and is accepted.
    ASSERT_TRUE(QFile::link(longest + QStringLiteral("/myd.mdb"), folder.file(QStringLiteral("myd.mdb"))));
    for (const QString &used : {carriageReturn, longest}) {
        hestova::AppFolder::setPath(used);
        boxes.clear();
        Mmain::Main();
        EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().text.toStdString();
        EXPECT_TRUE(Forms::isLoaded<Mainform>());
        // The data source keeps the folder path as it was set, not the path its links lead to.
        EXPECT_EQ(hestova::odbcini::OdbcInstaller::dataSourceAttribute("myddc", "Database"),
                  used + QStringLiteral("/myd.mdb"));
        hestova::db::Connection connection;
        connection.Open(hestova::db::SurveyConnectionString);
    }
}

TEST_F(StartModule, UnloadingTheMainWindowEndsTheProgram)
{
    Mmain::Main();
    EXPECT_EQ(quits, 0);
    // Mainform is the only loaded window, so its unload empties the registry and calls the quit
    // hook once.
    Forms::get<Mainform>().Unload();
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(Forms::isLoaded<Mainform>());
}

}  // namespace
