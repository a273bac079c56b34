/*
 * Turns inventory entries into the texts and columns of the three lists. A row function formats
 * one entry, and RowsOf runs it over a whole table. The editors call the same row functions after
 * a change, so a refreshed row looks just as it does in a full fill. Texts and columns are matched
 * by position alone, so a change to a row function needs the same change in its column array.
 */
#include "form/inventory_rows.h"

#include <array>

#include "form/qt_text.h"

namespace talvera {

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kRight = Qt::AlignRight;

const std::array<ReportColumn, 3> kCharacterColumns = {{
    {"No.", kRight, 32},
    {"ｷｬﾗｸﾀｰ名", kLeft, 160},
    {"ﾚｲﾔNo", kRight, 56},
}};

const std::array<ReportColumn, 4> kCounterColumns = {{
    {"No.", kRight, 32},
    {"ｶｳﾝﾀ名", kLeft, 160},
    {"初期値", kRight, 56},
    {"繰越し", kLeft, 48},
}};

const std::array<ReportColumn, 3> kItemColumns = {{
    {"No.", kRight, 32},
    {"ｱｲﾃﾑ名", kLeft, 160},
    {"ﾗﾍﾞﾙ", kLeft, 160},
}};

// The index handed to rowOf becomes the position in the result, which is what lets the editors
// take a list row as a table index. An empty table gives no rows.
template <typename RowOf>
std::vector<QStringList> RowsOf(const ScriptInventory& inventory, std::size_t count, RowOf rowOf) {
    std::vector<QStringList> rows;
    for (std::size_t index = 0; index < count; ++index) {
        rows.push_back(rowOf(inventory, static_cast<int>(index)));
    }
    return rows;
}

}  // namespace

// The span refers to a constant of static lifetime, so callers may keep it.
std::span<const ReportColumn> CharacterColumns() {
    return kCharacterColumns;
}
std::span<const ReportColumn> CounterColumns() {
    return kCounterColumns;
}
std::span<const ReportColumn> ItemColumns() {
    return kItemColumns;
}

QStringList CharacterRow(const ScriptInventory& inventory, int index) {
    // at() throws for an index outside the table instead of reading past its end.
    const CharacterEntry& entry = inventory.Characters().at(index);
    return {QString::number(index + 1), ToQt(entry.name), QString::number(entry.layer)};
}

QStringList CounterRow(const ScriptInventory& inventory, int index) {
    const CounterEntry& entry = inventory.Counters().at(index);
    // Entry 0 with the value 50000 and carry-over set becomes "1", its name, "50000" and "する".
    return {QString::number(index + 1), ToQt(entry.name), QString::number(entry.initialValue),
            Qs(entry.carryOver ? "する" : "しない")};
}

QStringList ItemRow(const ScriptInventory& inventory, int index) {
    const ItemEntry& entry = inventory.Items().at(index);
    return {QString::number(index + 1), ToQt(entry.name), ToQt(entry.label)};
}

std::vector<QStringList> CharacterRows(const ScriptInventory& inventory) {
    return RowsOf(inventory, inventory.Characters().size(), CharacterRow);
}

std::vector<QStringList> CounterRows(const ScriptInventory& inventory) {
    return RowsOf(inventory, inventory.Counters().size(), CounterRow);
}

std::vector<QStringList> ItemRows(const ScriptInventory& inventory) {
    return RowsOf(inventory, inventory.Items().size(), ItemRow);
}

}  // namespace talvera
