#pragma once

#include "platform/report/PreparedReport.h"

#include <functional>

namespace kq {
class TfrxReport;
}

namespace kq::report {

struct Template;

/// Fills the template with the report's data and breaks it into pages. `onProgress` is called after every band.
PreparedReport Paginate(const Template& design, TfrxReport& report, const std::function<void()>& onProgress);

} // namespace kq::report
