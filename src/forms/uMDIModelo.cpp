#include "forms/uMDIModelo.h"

#include "components/ClientLibraries.h"
#include "components/Vendor.h"
#include "forms/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/system/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/PictureBox.h"
#include "session/Statements.h"
#include "session/Uconecta.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace kq {
namespace {

enum Panel { HintPanel, ClockPanel, UserPanel, SubStockPanel };

constexpr int ErrorLogLines = 500;
/// This module switches its menus by itself.
constexpr auto ModuleWithOwnMenus = TKQSystemas::kqsConfigurador;

QLabel* addPanel(QStatusBar* bar, Qt::Alignment alignment, int stretch = 0)
{
    auto* panel = new QLabel;
    panel->setTextFormat(Qt::PlainText);
    panel->setAlignment(alignment | Qt::AlignVCenter);
    panel->setFrameStyle(QFrame::StyledPanel | int(QFrame::Sunken));
    bar->addPermanentWidget(panel, stretch);
    return panel;
}

QTimer* newTimer(QObject* owner, int interval, const std::function<void()>& handler)
{
    auto* timer = new QTimer(owner);
    timer->setInterval(interval);
    QObject::connect(timer, &QTimer::timeout, owner, [handler] { Application::Guard(handler); });
    return timer;
}

/// The items and everything below them.
QList<QAction*> withSubItems(QList<QAction*> items)
{
    for (qsizetype i = 0; i < items.size(); ++i)
        if (const QMenu* submenu = items[i]->menu())
            items += submenu->actions();
    return items;
}

bool isLeaf(const QAction* item)
{
    return !item->menu() || item->menu()->actions().isEmpty();
}

void showNoServer()
{
    Dialogs::Error(
        "Não foi possível conectar ao servidor, verifique!\r\nAcesse o menu: Configurações/Configura conexão");
}

} // namespace

TfrmMDIModelo::TfrmMDIModelo(QWidget* owner)
    : TForm(owner), MainMenu(new QMenuBar(this)), imgModeloBase(new TPictureBox(this)),
      StatusBar1(new QStatusBar(this)), Panels{addPanel(StatusBar1, Qt::AlignHCenter, 1000),
                                               addPanel(StatusBar1, Qt::AlignHCenter),
                                               addPanel(StatusBar1, Qt::AlignLeft),
                                               addPanel(StatusBar1, Qt::AlignLeft, 1)},
      TimerRelogio(newTimer(this, 500, [this] { TimerRelogioTimer(); })),
      TimerConexao(newTimer(this, 200, [this] { TimerConexaoTimer(); }))
{
    setCaption("Form MDI modelo");
    setFormStyle(fsMDIForm);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    KeyPreview = true;
    Position = poTopLeft;

    // The picture lies behind the children's area, which is transparent.
    imgModeloBase->setStretch(true);
    imgModeloBase->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    imgModeloBase->setBackgroundRole(QPalette::Dark);
    imgModeloBase->setAutoFillBackground(true);
    ClientArea()->setBackground(Qt::transparent);
    ClientArea()->raise();
    StatusBar1->setSizeGripEnabled(false);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu);
    layout->addWidget(imgModeloBase, 0, 0);
    layout->addWidget(ClientArea(), 0, 0);
    layout->addWidget(StatusBar1, 1, 0);
}

TfrmMDIModelo::~TfrmMDIModelo()
{
    disconnect(qApp, nullptr, this, nullptr); // the focus moves while the children are being destroyed
    Application::OnException = nullptr;
}

void TfrmMDIModelo::FormCreate()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Application::OnException = ApplicationEvents1Exception;

    setFont(QApplication::font("QMessageBox"));
    resize(Desktop::area().width(), Desktop::area().height() - GetWindowsTaskBarHeight());
    setWindowState(Qt::WindowMaximized); // so that the window manager fits its own border in
    setCaption(Format("%s - Versão: %s", Caption(), GetSoftwareVersion()));

    layOutStatusBar();
    TimerRelogioTimer();
    idleHint_ = Vendor::current().idleHint;
    connect(qApp, &QApplication::focusChanged, this, &TfrmMDIModelo::MostraHintNaBarra);

    Create_DBEXPINT();
    Create_FBCLIENT25();
    Create_DBXFB();
    TimerRelogio->start();
    TimerConexao->start();
}

void TfrmMDIModelo::FormCloseQuery(bool& CanClose)
{
    const QList<TForm*> children = MDIChildren();
    CanClose = false;
    if (!PossoFecharAplicacao)
        Dialogs::Information("Você não pode fechar a aplicação, existem processos pendentes");
    else if (children.isEmpty() || (children.size() == 1 && children.first()->Tag == TagWithoutConnection))
        CanClose = Dialogs::Confirm("Confirma a saída do sistema?", "Sair do sistema");
    else
        Dialogs::Information("Existem janelas abertas, para sair do sistema você deve fechá-las");
}

void TfrmMDIModelo::FormClose(TCloseAction&)
{
    DataModule().DataModuleDestroy();
    Application::Terminate();
}

void TfrmMDIModelo::TimerConexaoTimer()
{
    TimerConexao->stop();
    try {
        if (!PodeConectar()) {
            showNoServer();
            StatusMenu(false, true);
        } else if (!DataModule().SQLCnPrincipal->Connected() && openMainConnection()) {
            startSession();
        }
    } catch (const EAbort&) {
    } catch (const std::exception& error) {
        Dialogs::Warning(Format("Ocorreu o seguinte erro:\r\n'%s'", MessageOf(error)), "Erro");
    }
    TimerConexao->stop();
}

bool TfrmMDIModelo::openMainConnection()
{
    try {
        DataModule().SQLCnPrincipal->Open();
        return true;
    } catch (const std::exception& error) {
        StatusMenu(false, true);
        Dialogs::Warning(Format("Ocorreu o seguinte erro durante a tentativa de conexão:\r\n'%s'", MessageOf(error)),
                         "Erro na Conexão");
        return false;
    }
}

void TfrmMDIModelo::startSession()
{
    DisableMenuByUser();
    try {
        DataModule().startSystemLogin();
    } catch (const std::exception&) {
        StatusMenu(false, true); // a login that broke down is no way in
        throw;
    }
    if (!DataModule().kqInfoSystemConnected()) { // an abandoned login loads nothing
        if (!DataModule().SQLCnPrincipal->Connected())
            StatusMenu(false, true); // nor does a database that this program cannot work on
        return;
    }
    // Again, now that the user is known: the support user sees its entries.
    DisableMenuByUser();
    KQAfterConnect();
    StatusBarUserSubestoque();
}

bool TfrmMDIModelo::PodeConectar()
{
    try {
        return TKQCprInfo::getDatabaseKQSoftware().ClientVersion != 0;
    } catch (const std::exception& error) {
        Application::Guard([&] { TFrmConecta::gravaLog(MessageOf(error)); });
        return false;
    }
}

QList<QAction*> TfrmMDIModelo::menuEntries() const
{
    QList<QAction*> entries;
    for (const QMenuBar* bar : findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly))
        for (const QAction* title : bar->actions())
            if (const QMenu* menu = title->menu())
                entries += menu->actions();
    return entries;
}

void TfrmMDIModelo::StatusMenu(bool enable, bool others)
{
    if (GetSistemaEmExecucao() == ModuleWithOwnMenus)
        return;
    for (QAction* entry : menuEntries())
        if ((TagOf(entry) != TagWithoutConnection) == others)
            entry->setEnabled(enable);
}

void TfrmMDIModelo::StatusMenu(const TActionClients& clients, bool enable, bool)
{
    for (QAction* client : clients) {
        if (isLeaf(client))
            client->setEnabled(enable);
        else
            StatusMenu(client->menu()->actions(), enable, true);
    }
}

void TfrmMDIModelo::SetaStatusMenus(const QMenuBar* menu, bool enable)
{
    for (QAction* item : withSubItems(menu->actions()))
        item->setEnabled(enable);
}

void TfrmMDIModelo::DisableMenuByUser()
{
    if (GetSistemaEmExecucao() == ModuleWithOwnMenus)
        return;
    const Hourglass busy;
    for (QAction* item : withSubItems(menuEntries()))
        if (isLeaf(item) && TagOf(item) == TagSupportOnly)
            item->setVisible(GetUserInfo().UsuarioSuporte);
}

void TfrmMDIModelo::ExibeForm(const TFormClass& FormClass)
{
    if (!PodeConectar())
        return showNoServer();
    const Hourglass busy;
    const int open = ExisteForm(FormClass.ClassName);
    TForm* form = open >= 0 ? MDIChildren()[open] : FormClass.Create(this);
    if (form && !form->Released())
        form->Show();
}

void TfrmMDIModelo::ExibeRel(const TFormRelClass& FormRel, int CD_RESTRICAO)
{
    for (TForm* child : MDIChildren())
        if (child->ClassName() == FormRel.ClassName)
            return child->Show();
    FormRel.Create(this, CD_RESTRICAO);
}

int TfrmMDIModelo::ExisteForm(const QString& FormClassName) const
{
    const QList<TForm*> children = MDIChildren();
    for (int i = 0; i < children.size(); ++i)
        if (SameText(children[i]->ClassName(), FormClassName))
            return i;
    return -1;
}

void TfrmMDIModelo::AbreFormularioBpl(const QString& NomePacote, const QString& NomeClasse)
{
    LoadPackage(NomePacote, QLibrary::PreventUnloadHint);
    if (const ClassRegistry::Factory factory = ClassRegistry::GetClass(NomeClasse))
        ExibeForm({NomeClasse, [&](QWidget* owner) { return qobject_cast<TForm*>(factory(owner)); }});
}

void TfrmMDIModelo::layOutStatusBar()
{
    int rest = width();
    // On a narrow screen the hint gives way to the other panels, which grow with their texts.
    Panels[HintPanel]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Panels[HintPanel]->setMaximumWidth(redimencionaStatusBar(rest, 50));
    Panels[UserPanel]->setMinimumWidth(redimencionaStatusBar(rest, 35));
    Panels[ClockPanel]->setMinimumWidth(115);
}

int TfrmMDIModelo::redimencionaStatusBar(int& Width, int Percent)
{
    const int part = Width * Percent / 100;
    Width -= part;
    return part;
}

void TfrmMDIModelo::TimerRelogioTimer()
{
    Panels[ClockPanel]->setText(FormatDateTime("hh:nn:ss dd/mm/yyyy", Now()));
}

void TfrmMDIModelo::MostraHintNaBarra()
{
    if (Application::Terminated())
        return;
    const TForm* form = ActiveForm();
    const QWidget* control = form ? form->ActiveControl() : nullptr;
    const QString hint = !control                        ? QString()
                         : IsBlank(control->statusTip()) ? control->toolTip()
                                                         : control->statusTip();
    Panels[HintPanel]->setText(IsBlank(hint) ? idleHint_ : hint);
}

void TfrmMDIModelo::StatusBarUserSubestoque()
{
    const TUserInfo user = GetUserInfo();
    if (!DataModule().SQLCnPrincipal->Connected() || IsBlank(user.Nome))
        return;
    Panels[UserPanel]->setText(Format("Usuário: %d - %s.", user.Codigo, user.Nome));
    if (GetSistemaEmExecucao() != TKQSystemas::kqsEstoque)
        return;
    const Row subStock =
        Statements::FirstRow("SELECT DESCRICAO FROM ESTSUBESTOQUE WHERE CODIGO = ?", {user.Subestoque});
    Panels[SubStockPanel]->setText(Format("Subestoque: %d - %s.", user.Subestoque, subStock.text("DESCRICAO")));
}

void TfrmMDIModelo::ApplicationEvents1Exception(const std::exception& E)
{
    DataModule().gravaLog(E, ErrorLogLines);
}

int TfrmMDIModelo::GetUserConnected()
{
    return GetUserInfo().Codigo;
}

TUserInfo TfrmMDIModelo::GetUserInfo()
{
    return DataModule().kqInfoUserConnected();
}

int TfrmMDIModelo::GetKQCODCLIENTE()
{
    return Statements::FirstRow("SELECT KQ_CODCLIENTE FROM EMPRESA").integer("KQ_CODCLIENTE");
}

TKQSystemas TfrmMDIModelo::GetSistemaEmExecucao()
{
    return TFrmConecta::GetSistemaEmExecucao();
}

bool TfrmMDIModelo::ISClienteAntigo()
{
    return !Statements::ResultIsEmpty("SELECT FIRST 1 1 FROM INTERNA");
}

QString TfrmMDIModelo::GetSoftwareVersion()
{
    return TKQUpdateExe::FormatVersion(TKQUpdateExe::VersionMyApplication());
}

QString TfrmMDIModelo::GetWindowsSystem32Dir()
{
    return Files::GetWindowsSystem32Dir();
}

} // namespace kq
