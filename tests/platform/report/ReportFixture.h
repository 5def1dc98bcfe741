/*
 * Gives report tests a dataset, a report and a printer that records: add fills rows, prepare wraps
 * a page body into a template, and print returns what was printed.
 */
#pragma once

#include "platform/report/Report.h"
#include "support/Fixtures.h"
#include "support/RecordedPrinter.h"

namespace kq::test {

/// A report over the in-memory dataset "Itens" (GRUPO, NOME, VALOR, DIA).
class ReportFixture : public SandboxTest {
protected:
    ReportFixture()
    {
        items.AddField("GRUPO", ftString, 20);
        items.AddField("NOME", ftMemo);
        items.AddField("VALOR", ftFloat);
        items.AddField("DIA", ftDateTime);
        items.CreateDataSet();
        new TfrxDBDataset(&owner, "Itens", &items);
        report.ShowProgress = false;
        report.OnError = [this](const std::exception& failure) { error = MessageOf(failure); };
    }

    void add(const QString& group, const QVariant& name, const QVariant& value = {}, const QVariant& day = {})
    {
        items.AppendRecord({group, name, value, day});
    }

    /// Rows named "<group>-1", "<group>-2"… worth 1 each.
    void addMany(const QString& group, int count)
    {
        for (int number = 1; number <= count; ++number)
            add(group, Format("%s-%d", group, number), 1);
    }

    bool prepare(const QString& page)
    {
        report.setTemplateText("<report><page data='Itens'>" + page + "</page></report>");
        return report.PrepareReport();
    }

    // A failed preparation throws with the message stored by OnError, so the test shows the
    // reason.
    const Printout& print(const QString& page)
    {
        if (!prepare(page))
            throw Exception(error);
        report.Print();
        return printer.last();
    }

    RecordedPrinter printer;
    QObject owner;
    TDataSet items;
    // Declared after owner and therefore destroyed before it, so owner does not delete it as a
    // child.
    TfrxReport report{&owner, "teste"};
    QString error;
};

} // namespace kq::test
