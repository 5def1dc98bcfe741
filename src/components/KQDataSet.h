#pragma once

#include "platform/db/ClientDataSet.h"

namespace kq {

/// The dataset of the windows: a client dataset on the main connection.
class TKQDataSet : public TClientDataSet {
    Q_OBJECT

public:
    explicit TKQDataSet(QObject* owner = nullptr, const QString& name = {}, const QString& commandText = {})
        : TClientDataSet(owner, name)
    {
        setCommandText(commandText);
    }

    /// Runs as a row is about to be posted, before BeforePost.
    Event OnAntesDeGravar;

    const QString& GetCommandText() const { return CommandText(); }

protected:
    void beforePost() override
    {
        if (OnAntesDeGravar)
            OnAntesDeGravar(*this);
        TClientDataSet::beforePost();
    }
};

} // namespace kq
