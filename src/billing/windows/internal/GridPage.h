#pragma once

#include "billing/windows/internal/InsurerPage.h"

namespace kq {

/// What tells one grid page from another. Texts that are not SQL or captions are names of components.
struct GridPageDesign {
    QString sheet;
    QString caption;

    QString table;
    QString insurerColumn = "CD_CONVENIO";
    QString row;
    LookupDesign key; ///< Its field and the insurer make the table's key.
    std::vector<TParam> defaults;
    QString saveButton;
    QString deleteButton; ///< Empty for none.

    QString list;
    QString listSql; ///< Its one parameter is the insurer.
    QString grid;
    std::vector<TColumn> columns;
    QString menu;

    /// Of the row and of the list.
    QStringList twoDecimals, threeDecimals;
};

/// A page on one of the insurer's small tables: one row is edited above a grid that lists them all. Its buttons write
/// at once, whatever becomes of the window's own save. The grid is filled when the page is shown.
class GridPage : public InsurerPage {
public:
    void clear() override;

protected:
    GridPage(TfrmConfiguraConvenio& window, const GridPageDesign& design, TKQSearch* search);

    /// Ends a descendant's constructor, with its controls for the columns other than the key.
    void layOut(const LayoutItems& values);
    void AtualizaGrid(bool open);
    /// Edits the row of the typed key, or starts it. A row that is already loaded stays as typed.
    void loadRow();

    virtual void keyFound() {}
    virtual void rowLoaded() {}
    virtual void beforeSave() {}
    virtual void fillMenu(TPopupMenu& menu);

    TKQDataSet* const row;
    TKQDataSet* const list;
    TKQLockup* const key;
    QWidget* focusedByEditar;

private:
    QLayout* newButtons();
    void startBlankRow();
    void rowWritten();
    void saveRow();
    void deleteRow();
    void loadListedRow();

    const GridPageDesign& design_;
    QVariantList loaded_; ///< The insurer and key of `row`; empty for the blank row.
};

} // namespace kq
