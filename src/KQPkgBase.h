#pragma once

// The one header that a module program includes.

#include "Kqtypes.h"

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/db/Events.h"
#include "platform/db/SqlText.h"
#include "platform/db/Transaction.h"
#include "platform/system/Clock.h"
#include "platform/system/Program.h"
#include "platform/ui/Application.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DesktopAlert.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/PictureBox.h"

#include "components/ClientLibraries.h"
#include "components/ConfigSystem.h"
#include "components/KQDBControls.h"
#include "components/KQDBGrid.h"
#include "components/KQDataSet.h"
#include "components/KQGenerateSQL.h"
#include "components/KQInfo.h"
#include "components/KQIntList.h"
#include "components/KQLockup.h"
#include "components/KQNumeroExtenso.h"
#include "components/KQParamCheckBox.h"
#include "components/KQSearch.h"

#include "session/ConfigUser.h"
#include "session/Passwords.h"
#include "session/Uconecta.h"

#include "forms/uModeloCadastro.h"
#include "forms/uModeloConsultaClientes.h"
#include "forms/uModeloMdiChild.h"
