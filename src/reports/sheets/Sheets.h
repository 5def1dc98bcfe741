#pragma once

// The printed forms of emergency care and exams.

#include "reports/sheets/URelPa572.h"
#include "reports/sheets/uImpressoExamesInternados.h"
#include "reports/sheets/uImpressosRaiosX.h"
#include "reports/sheets/uRelFichaSutura.h"
#include "reports/sheets/uRelFichaVerde.h"
#include "reports/sheets/uRelFichaVerdeVelmora.h"
#include "reports/sheets/uRelPa10.h"
#include "reports/sheets/uRelPa241.h"
#include "reports/sheets/uRelPa301.h"
#include "reports/sheets/uRelPa52.h"
#include "reports/sheets/uRelPa541.h"
#include "reports/sheets/uRelPa571.h"
#include "reports/sheets/uRelProntoAtendimento.h"
#include "reports/sheets/uRelProntoAtendimentoMorvado.h"
#include "reports/sheets/uRelProntoAtendimentoQuelvirana.h"
#include "reports/sheets/uRelProntoAtendimentoTordesa.h"
#include "reports/sheets/uRelProntoAtendimentoVelmora.h"
#include "reports/sheets/uRelpa511.h"
