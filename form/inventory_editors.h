// Opening an inventory editor on a row of its list. OK stores the values through the
// inventory's edits and shows the row again; ｷｬﾝｾﾙ changes nothing.
#pragma once

#include "form/dialogs.h"
#include "settings/script_inventory.h"

namespace talvera {

class ReportList;

struct InventoryEditing {
    ScriptInventory& inventory;
    Dialogs& dialogs;
    QWidget* parent;
};

void EditCharacter(const InventoryEditing& editing, ReportList& list, int row);
void EditCounter(const InventoryEditing& editing, ReportList& list, int row);
void EditItem(const InventoryEditing& editing, ReportList& list, int row);

}  // namespace talvera
