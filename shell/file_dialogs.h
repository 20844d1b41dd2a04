#pragma once
#include <string>

namespace shell {

// Qt's file dialog over the active window, titled `title`, offering files that
// match `filter` ("drawings (*.freehand)"). A name typed without an extension
// gets `defaultSuffix`; saving over an existing file asks first. Returns the
// path, or "" when cancelled.
std::string AskFileName(const std::string& title, const std::string& filter,
                        const std::string& defaultSuffix, bool forSaving, const std::string& suggested);

enum class SaveChangesAnswer { kSave, kDiscard, kCancel };

// The "save changes?" box (Save, Discard, Cancel, worked also by Alt+S, D
// and C) about the drawing `name` ("" while unnamed); Escape or closing the box cancels.
SaveChangesAnswer AskSaveChanges(const std::string& name);

// "recover the unsaved drawing?" about the drawing `name` ("" while unnamed):
// true for Recover (the default button), false for Discard.
bool AskRecover(const std::string& name);

}  // namespace shell
