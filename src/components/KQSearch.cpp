#include "components/KQSearch.h"

#include "components/KQSearchWindow.h"

namespace kq {

TKQSearch::TKQSearch(QWidget* owner, const QString& name) : QObject(owner)
{
    setObjectName(name);
}

void TKQSearch::setColumns(const std::vector<TColumn>& columns)
{
    FieldsShow = CaptionsFieldShow = {};
    LenFields.clear();
    for (const TColumn& column : columns) {
        FieldsShow << column.FieldName;
        CaptionsFieldShow << column.Title;
        LenFields << column.Width;
    }
}

bool TKQSearch::Show()
{
    if (BeforeSearch)
        BeforeSearch();
    auto* window = CreateForm<TKQSearchWindow>(qobject_cast<QWidget*>(parent()), *this);
    if (!window || !window->choice())
        return false;
    if (control_)
        control_->takeChoice(*window->choice());
    return true;
}

} // namespace kq
