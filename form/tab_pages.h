// The eight tabs of the form, in their order, and the controls on each.
#pragma once

#include <span>

#include "convert/job_host.h"
#include "form/settings_binder.h"

class QComboBox;
class QPlainTextEdit;

namespace talvera {

class ReportList;

// The controls of the tabs that the form itself looks after (they show the inventory or
// the error log rather than one settings field).
struct FormParts {
    QComboBox* startItem = nullptr;
    ReportList* characters = nullptr;
    ReportList* counters = nullptr;
    ReportList* items = nullptr;
    QPlainTextEdit* errorLog = nullptr;
};

struct TabPage {
    const char* captionUtf8;
    QWidget* (*build)(SettingsBinder& binder, FormParts& parts);
};

// The tab that shows the error log, where a run that logged anything ends.
inline constexpr int kErrorLogTab = 7;

// The tab at kErrorLogTab is the error log.
std::span<const TabPage> TabPages();

}  // namespace talvera
