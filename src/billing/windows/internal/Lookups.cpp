/*
 * Builds searches, lookups and edits from their designs and binds them to a row. A lookup's button
 * passes the lookup to its search before showing it, which lets several lookups share one search.
 * After a find, the lookup shows its refusal or calls the page's onFound.
 */
#include "billing/windows/internal/Lookups.h"

#include "forms/util/Validators.h"
#include "platform/ui/Dialogs.h"

namespace kq {
namespace {

// New controls get the row's parent as their owner, so the dataset has to be created with a widget
// as parent; any other parent gives null.
QWidget* windowOf(const TDataSet* row)
{
    return qobject_cast<QWidget*>(row->parent());
}

} // namespace

void Refusal::show(QWidget* control) const
{
    Dialogs::Information(text, caption);
    SetFocus(control);
}

TKQSearch* NewSearch(QWidget* owner, const SearchDesign& design)
{
    auto* search = new TKQSearch(owner, design.name);
    search->SqlOfSearch = design.sql;
    search->setColumns(design.columns);
    // GroupSearch, for instance, returns CD_GRUPO and starts searching in NM_GRUPO. The columns
    // must not be empty, as front and back need an element.
    search->FieldResult = design.columns.front().FieldName;
    search->FieldStartSearch = design.columns.back().FieldName;
    search->StartOpened = design.startOpened;
    search->ActiveRecordField = design.activeField;
    return search;
}

TKQLockup* NewLookup(TDataSet* row, const LookupDesign& design, TKQSearch* search, TNotifyEvent onFound)
{
    auto* lookup = new TKQLockup(windowOf(row), design.name, design.label);
    lookup->bind(row, design.field);
    lookup->SetCommandText(design.sql);
    lookup->ResultField = design.shown;
    lookup->ActiveRecordField = design.activeField;
    lookup->OnButtonClick = [lookup, search] {
        search->SetControl(lookup);
        search->Show();
    };
    // The message and the callback are kept by value, because the design may be gone when a find
    // ends.
    lookup->OnAfterFind = [lookup, notFound = design.notFound, onFound = std::move(onFound)](bool found,
                                                                                             const TFields&) {
        if (!found)
            notFound.show(lookup);
        else if (onFound)
            onFound();
    };
    if (!design.inactive.text.isEmpty())
        lookup->OnNotActive = [lookup, inactive = design.inactive] { inactive.show(lookup); };
    return lookup;
}

TKQDBEdit* NewEdit(TDataSet* row, const QString& field, const QString& label, int widthInChars, const QString& name)
{
    // Without a name, field VL_CH gives KQDBEdtVL_CH.
    auto* edit = new TKQDBEdit(windowOf(row), name.isEmpty() ? "KQDBEdt" + field : name, label);
    edit->bind(row, field);
    edit->setWidthInChars(widthInChars);
    return edit;
}

void AcceptOnlyDigits(TKQEdit* edit)
{
    edit->OnKeyPress = [](QChar& key) { key = Validators::KeySomenteNumeros(key, false, true, true, true, true); };
}

void SetDisplayFormat(TDataSet& rows, const QStringList& fields, const QString& format)
{
    for (const QString& field : fields)
        rows.FieldByName(field).DisplayFormat = format;
}

} // namespace kq
