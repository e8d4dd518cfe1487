#pragma once

#include "forms/Form.h"

#include <functional>
#include <typeindex>

namespace hestova::forms {

// The global instances of the windows: one per window class. A reference creates the window and runs its
// Form_Load; Unload runs Form_Unload and destroys it, and the next reference creates it anew. When the last
// loaded window is unloaded the program ends through the quit hook.
class Forms {
public:
    // The window's instance, created and loaded on first reference.
    template <class T>
    static T &get()
    {
        if (Form *existing = find(typeid(T)))
            return static_cast<T &>(*existing);
        T *form = new T();
        add(typeid(T), form);
        form->load();
        return *form;
    }

    // The instance if it is loaded, without creating it.
    template <class T>
    static T *find()
    {
        return static_cast<T *>(find(typeid(T)));
    }

    template <class T>
    static bool isLoaded()
    {
        return find(typeid(T)) != nullptr;
    }

    // Unloads the window if it is loaded; never creates it.
    template <class T>
    static void unload()
    {
        Unload(find(typeid(T)));
    }

    // Runs the window's Form_Unload, hides it and destroys it once the current event is done. A window that has
    // the keyboard hands the activation, before it hides, to the window that remains: the window shown last when
    // it still waits for the activation, else the main window, else another shown window of the program. The
    // window manager would otherwise give it to the window used before, maybe another program's.
    static void Unload(Form *form);

    // The window that has the program's keyboard: the active one, or the one whose box or menu has it, also a box
    // that has just closed, or the one the keyboard was just handed to. nullptr while another program has it: a
    // window of the program, a box among them, was deactivated while it still shows and no other became active.
    static Form *keyboardHolder();

    // Hands the keyboard to `preferred` where it can take it, else to the window that remains (see Unload): the
    // window is restored if minimised, raised and activated, so that it is one the operator sees.
    static void handKeyboardTo(Form *preferred);

    // A window shown now may take the activation: the program has the keyboard, or it is starting (no window of it
    // was shown yet). Otherwise another program has it, which keeps it.
    static bool mayTakeTheKeyboard();

    // The window of this class is the main window (see Unload).
    template <class T>
    static void setMainWindow()
    {
        setMainWindowType(typeid(T));
    }

    static int loadedCount();

    // What ends the program after the last window (default: quit the application's event loop).
    // An empty function restores the default.
    static void setQuitHook(std::function<void()> hook);

private:
    friend class Form;
    static Form *find(std::type_index type);
    static void add(std::type_index type, Form *form);
    static void setMainWindowType(std::type_index type);
    static void shown(Form *form, bool activated);  // shown, and maybe asked to be activated
    static void activated(Form *form);  // became the active window
    static Form *heir();  // the window that takes the keyboard from one unloaded (see Unload)
};

}  // namespace hestova::forms
