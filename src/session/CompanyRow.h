#pragma once

#include "session/SessionRecords.h"

namespace kq {

class TSQLConnection;

/// The members of the company record that the EMPRESA row gives; those that come from settings stay empty.
TInfoEmpresa ReadCompanyRow(TSQLConnection& connection);

} // namespace kq
