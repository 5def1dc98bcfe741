#include "billing/windows/internal/Lookups.h"

#include "forms/util/Validators.h"
#include "platform/ui/Dialogs.h"

namespace kq {
namespace {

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

TKQSearch* NewSearch(QWidget* owner, const SearchSpec& spec)
{
    auto* search = new TKQSearch(owner, spec.name);
    search->SqlOfSearch = spec.sql;
    search->setColumns(spec.columns);
    search->FieldResult = spec.columns.front().FieldName;
    search->FieldStartSearch = spec.columns.back().FieldName;
    search->StartOpened = spec.startOpened;
    search->ActiveRecordField = spec.activeField;
    return search;
}

TKQLockup* NewLookup(TDataSet* row, const LookupSpec& spec, TKQSearch* search, TNotifyEvent onFound)
{
    auto* lookup = new TKQLockup(windowOf(row), spec.name, spec.label);
    lookup->bind(row, spec.field);
    lookup->SetCommandText(spec.sql);
    lookup->ResultField = spec.shown;
    lookup->ActiveRecordField = spec.activeField;
    lookup->OnButtonClick = [lookup, search] {
        search->SetControl(lookup);
        search->Show();
    };
    lookup->OnAfterFind = [lookup, notFound = spec.notFound, onFound = std::move(onFound)](bool found, const TFields&) {
        if (!found)
            notFound.show(lookup);
        else if (onFound)
            onFound();
    };
    if (!spec.inactive.text.isEmpty())
        lookup->OnNotActive = [lookup, inactive = spec.inactive] { inactive.show(lookup); };
    return lookup;
}

TKQDBEdit* NewEdit(TDataSet* row, const QString& field, const QString& label, int widthInChars, const QString& name)
{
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
