#pragma once

#include "billing/bills/BillChecks.h"
#include "billing/bills/BilledAttendances.h"
#include "billing/bills/BillingPrerequisites.h"
#include "billing/bills/Bills.h"
#include "billing/bills/Closing.h"
#include "billing/bills/Guides.h"
#include "billing/bills/Repricing.h"
#include "billing/finance/Cheques.h"
#include "billing/finance/FinanceRegistries.h"
#include "billing/finance/FinanceTransactions.h"
#include "billing/insurers/Insurers.h"
#include "billing/insurers/Pricing.h"
#include "billing/insurers/Professionals.h"
#include "care/AdmissionPrintouts.h"
#include "care/Admissions.h"
#include "care/ClientSuppliers.h"
#include "care/Clients.h"
#include "care/InsurerCards.h"
#include "care/Interdictions.h"
#include "care/PatientStatus.h"
#include "care/RecordNumbers.h"
#include "care/SurgeryStatistics.h"
#include "care/Visits.h"
#include "care/Wards.h"
#include "exports/Sigtap.h"
#include "exports/bpa/BpaExport.h"
#include "exports/bpa/BpaStaging.h"
#include "exports/cih/CihExport.h"
#include "exports/cih/CihStaging.h"
#include "exports/sus/SusExport.h"
#include "forms/Carets.h"
#include "forms/Files.h"
#include "forms/Network.h"
#include "forms/Pictures.h"
#include "forms/util/Dates.h"
#include "forms/util/Formatting.h"
#include "forms/util/Validators.h"
#include "session/Catalogue.h"
#include "session/Configuration.h"
#include "session/EventLog.h"
#include "session/Keys.h"
#include "session/ModuleSettings.h"
#include "session/ReportHeader.h"
#include "session/SqlLiterals.h"
#include "session/Statements.h"
#include "session/Users.h"
#include "stock/MovementCodes.h"
#include "stock/Products.h"
#include "stock/SalePrices.h"
#include "stock/StockAdjustments.h"
#include "stock/StockBarcodes.h"
#include "stock/StockLots.h"
#include "stock/StockTransactions.h"
#include "stock/SubStocks.h"

namespace kq {

/// Every operation that a working window can call on itself. Each base is one topic and knows no window.
// clang-format off
class SharedOperations :
    // Utilities
    public Validators,
    public Formatting,
    public Dates,
    public Files,
    public Network,
    public Pictures,
    public Carets,

    // Session
    public Statements,
    public Catalogue,
    public SqlLiterals,
    public Configuration,
    public ModuleSettings,
    public Users,
    public EventLog,
    public ReportHeader,

    // Insurers and pricing
    public TissDomains,
    public BillingTables,
    public Insurers,
    public Professionals,
    public Pricing,

    // Care
    public Clients,
    public InsurerCards,
    public RecordNumbers,
    public ClientSuppliers,
    public Admissions,
    public AdmissionPrintouts,
    public PatientStatus,
    public Wards,
    public Interdictions,
    public Visits,
    public SurgeryStatistics,

    // Stock
    public MovementCodes,
    public Products,
    public SalePrices,
    public StockAdjustments,
    public StockBarcodes,
    public StockLots,
    public StockTransactions,
    public SubStocks,

    // Bills and finance
    public BillingPrerequisites,
    public Bills,
    public BilledAttendances,
    public Guides,
    public virtual Lots,
    public Closing,
    public BillChecks,
    public Repricing,
    public FinanceTransactions,
    public Cheques,
    public FinanceRegistries,

    // Exports
    public Sigtap,
    public SusExport,
    public CihStaging,
    public CihExport,
    public BpaStaging,
    public BpaExport,

    public virtual Keys {};
// clang-format on

} // namespace kq
