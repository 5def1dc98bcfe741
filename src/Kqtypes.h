#pragma once

// The records and enumerations that module programs share. Each is declared beside the operations that fill it.

#include "billing/insurers/ConvenioInfo.h"
#include "billing/insurers/Pricing.h"
#include "billing/insurers/Professionals.h"
#include "components/Installation.h"
#include "components/KQUpdateExe.h"
#include "components/Modules.h"
#include "components/OperacaoEfetuada.h"
#include "forms/FormRecords.h"
#include "forms/util/Dates.h"
#include "session/ModuleSettings.h"
#include "session/ReportHeader.h"
#include "session/SessionRecords.h"
#include "session/Users.h"
#include "stock/AcertoEstoque.h"
#include "stock/MovementCodes.h"
#include "stock/Products.h"
#include "stock/SalePrices.h"
#include "stock/StockBarcodes.h"
#include "stock/StockLots.h"
#include "stock/SubStocks.h"
