/*
 * Runs one modal editor for one row of the character, counter or item list. Each function checks
 * the row against its table, fills a dialog from the entry and stops there unless the dialog is
 * accepted. The accepted values go into the inventory first and the list row is rebuilt from it
 * afterwards, so the list shows what was stored, not what was typed.
 */
#include "form/inventory_editors.h"

#include "form/counter_dlg.h"
#include "form/inventory_rows.h"
#include "form/item_label_dlg.h"
#include "form/layer_dlg.h"
#include "form/qt_text.h"
#include "form/report_list.h"

namespace talvera {

namespace {

// The list rows are built from the tables in order, so a row is its entry's index.
template <typename Entries>
bool HoldsRow(const Entries& entries, int row) {
    // With two entries, rows 0 and 1 pass while -1 and 2 do not. Casting the size keeps the
    // comparison signed.
    return row >= 0 && row < static_cast<int>(entries.size());
}

}  // namespace

void EditCharacter(const InventoryEditing& editing, ReportList& list, int row) {
    if (!HoldsRow(editing.inventory.Characters(), row))
        return;
    const CharacterEntry& entry = editing.inventory.Characters()[row];
    CLayerDlg dialog(editing.dialogs, ToQt(entry.name), entry.layer, editing.parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    editing.inventory.SetCharacterLayer(row, dialog.Layer());
    list.SetRow(row, CharacterRow(editing.inventory, row));
}

void EditCounter(const InventoryEditing& editing, ReportList& list, int row) {
    if (!HoldsRow(editing.inventory.Counters(), row))
        return;
    const CounterEntry& entry = editing.inventory.Counters()[row];
    CCounterDlg dialog(editing.dialogs, ToQt(entry.name), entry.initialValue, entry.carryOver,
                       editing.parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    editing.inventory.SetCounterValues(row, dialog.InitialValue(), dialog.CarryOver());
    list.SetRow(row, CounterRow(editing.inventory, row));
}

void EditItem(const InventoryEditing& editing, ReportList& list, int row) {
    if (!HoldsRow(editing.inventory.Items(), row))
        return;
    const ItemEntry& entry = editing.inventory.Items()[row];
    CItemLabelDlg dialog(editing.dialogs, ToQt(entry.name), ToQt(entry.label), editing.parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Label() is already encoded for the inventory, so it is stored as it is; only the way into
    // the dialog goes through ToQt.
    editing.inventory.SetItemLabel(row, dialog.Label());
    list.SetRow(row, ItemRow(editing.inventory, row));
}

}  // namespace talvera
