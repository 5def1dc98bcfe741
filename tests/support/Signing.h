#pragma once

#include <QStringList>

namespace kq::test {

/// Runs the vendor's signing tool and answers what it printed; throws Exception when it fails.
QString VendorTool(const QStringList& arguments);
/// The vendor's key pair: the private key in `keyFile`, and the public key for the settings as the answer.
QString MakeVendorKeys(const QString& keyFile);

} // namespace kq::test
