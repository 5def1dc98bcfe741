#include "components/KQUpdateExe.h"

#include "platform/core/Format.h"
#include "platform/db/Connection.h"

#include <QCoreApplication>
#include <QVersionNumber>

namespace kq {

void TKQUpdateExe::SaveMyAppInDB() const
{
    const TFileVersionNumber mine = VersionMyApplication();
    if (mine <= VersionOnDB())
        return;
    try {
        TSQLConnection::main().execute(
            "UPDATE OR INSERT INTO VERSAO_SISTEMA (CD_SISTEMA, NR_MAJOR, NR_MINOR, NR_RELEASE, NR_BUILD, DT_VERSAO)"
            " VALUES (?, ?, ?, ?, ?, CURRENT_TIMESTAMP)",
            {int(sistema_), mine.Major, mine.Minor, mine.Release, mine.Build});
    } catch (const EDatabaseError& error) {
        if (!error.isDuplicateKey() && !error.isConflict()) // another workstation was quicker
            throw;
    }
}

TFileVersionNumber TKQUpdateExe::VersionMyApplication()
{
    const QVersionNumber version = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return {version.segmentAt(0), version.segmentAt(1), version.segmentAt(2), version.segmentAt(3)};
}

TFileVersionNumber TKQUpdateExe::VersionOnDB() const
{
    const Row row =
        TSQLConnection::main().query("SELECT * FROM VERSAO_SISTEMA WHERE CD_SISTEMA = ?", {int(sistema_)}).first();
    return {row.integer("NR_MAJOR"), row.integer("NR_MINOR"), row.integer("NR_RELEASE"), row.integer("NR_BUILD")};
}

QString TKQUpdateExe::FormatVersion(const TFileVersionNumber& version)
{
    return Format("%d.%d.%d.%d", version.Major, version.Minor, version.Release, version.Build);
}

} // namespace kq
