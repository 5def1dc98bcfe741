#pragma once

#include "components/KQComboBox.h"
#include "components/KQSearch.h"
#include "platform/ui/Form.h"

#include <optional>

namespace kq {

class SearchIndex;

/// The window that TKQSearch::Show runs. It reads the query once, with only the columns that it uses, and filters in
/// memory, through an index of the searched column in the order shown.
class TKQSearchWindow : public TForm {
    Q_OBJECT

public:
    TKQSearchWindow(QWidget* owner, const TKQSearch& search);
    ~TKQSearchWindow() override;

    const std::optional<QVariant>& choice() const { return choice_; }

    TKQEdit* KQEdtTexto = new TKQEdit(this, "KQEdtTexto", "&Texto a pesquisar:");
    TKQComboBox* KQComboBxCampo = new TKQComboBox(this, "KQComboBxCampo", "&Pesquisar por:");
    TKQComboBox* KQComboBxCondicao = new TKQComboBox(this, "KQComboBxCondicao", "C&ondição:");
    TKQDBGrid* KQDBGrdRegistros = new TKQDBGrid(this, "KQDBGrdRegistros");
    TBitBtn* btnSelecionar = new TBitBtn(this, "btnSelecionar", "&Selecionar", TImage::Ok);
    TBitBtn* btnCancelar = new TBitBtn(this, "btnCancelar", "&Cancelar", TImage::Cancel);

    void FormCreate() override;
    void Present() override { ShowModal(); }
    void FormClose(TCloseAction& Action) override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

private:
    std::vector<TColumn> columnsToShow();
    QString narrowed(const QString& sql, const std::vector<TColumn>& columns) const;
    void open();
    const TColumn& searchedColumn() const;
    void list();
    void sortBySearchedColumn();
    TDataSet::Places listedPlaces(bool reordered);
    void choose();

    const TKQSearch& search_;
    TClientDataSet* rows_ = new TClientDataSet(this, "Pesquisa");
    QLabel* count_;
    QString written_; ///< The query as the search has it.
    std::unique_ptr<SearchIndex> index_;
    QString indexed_; ///< The column that index_ holds.
    QString wanted_;
    std::optional<QVariant> choice_;
};

} // namespace kq
