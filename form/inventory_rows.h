// What the three inventory lists show: their columns and the texts of a row.
#pragma once

#include <QStringList>
#include <span>
#include <vector>

#include "form/report_list.h"
#include "settings/script_inventory.h"

namespace talvera {

std::span<const ReportColumn> CharacterColumns();
std::span<const ReportColumn> CounterColumns();
std::span<const ReportColumn> ItemColumns();

// Entry number (from 1), then the entry's fields as the list shows them.
QStringList CharacterRow(const ScriptInventory& inventory, int index);
QStringList CounterRow(const ScriptInventory& inventory, int index);
QStringList ItemRow(const ScriptInventory& inventory, int index);

// Every row of a table, in table order.
std::vector<QStringList> CharacterRows(const ScriptInventory& inventory);
std::vector<QStringList> CounterRows(const ScriptInventory& inventory);
std::vector<QStringList> ItemRows(const ScriptInventory& inventory);

}  // namespace talvera
