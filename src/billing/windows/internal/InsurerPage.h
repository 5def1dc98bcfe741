#pragma once

#include "billing/windows/internal/Lookups.h"
#include "billing/windows/uConfiguraConvenio.h"
#include "platform/ui/Layouts.h"

namespace kq {

/// One page of the insurer window, which owns it and tells it what happens to the insurer.
class InsurerPage : public QObject {
public:
    /// Forgets the insurer; also runs before another one is loaded.
    virtual void clear() {}
    virtual void load(int /*insurer*/) {}
    /// False, after telling the user, stops the save.
    virtual bool validate() { return true; }
    /// Runs inside the transaction of the window's save, and fails by throwing.
    virtual void save(int /*insurer*/) {}
    virtual void showPackageLayout(bool packages);

protected:
    explicit InsurerPage(TfrmConfiguraConvenio& window) : QObject(&window), form(window) {}

    void addSheet(const QString& name, const QString& caption, QLayout* content);

    TfrmConfiguraConvenio& form;
    TTabSheet* sheet = nullptr;
    bool hiddenForPackages = false;
    QWidgetList disabledForPackages;
};

// Each adds its pages after those that the window already has.
void AddTablesPage(TfrmConfiguraConvenio& form);
void AddGridPages(TfrmConfiguraConvenio& form);
void AddParameterPages(TfrmConfiguraConvenio& form);
void AddAutomaticChargingPage(TfrmConfiguraConvenio& form);

inline const Refusal MsgNotFound{"Não foi possível localizar a tabela informada, verifique!", "Tabela não localizada!"};
inline const Refusal MsgNotActive{"A tabela informada encontra-se desativada, verifique!", "Tabela desativada!"};

/// A percentage that reads 0 becomes 100.
void DefaultToFullPercentage(TField& percentage);
/// Makes it the grid's menu, with its entries enabled only while the grid has rows.
TPopupMenu* NewGridMenu(TKQDBGrid* grid, const QString& name);

} // namespace kq
