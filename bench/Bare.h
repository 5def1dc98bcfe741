#pragma once

#include "components/Installation.h"

#include <QByteArrayList>
#include <firebird/Interface.h>

#include <initializer_list>

namespace kq::bench {

/// Firebird's client with nothing around it: the yardstick. One write transaction is always open.
class Bare {
public:
    explicit Bare(const TDatabaseParams& database);
    ~Bare();

    /// A statement prepared once. Its parameters must be INTEGER.
    class Prepared {
    public:
        Prepared(Bare& bare, const char* sql);
        ~Prepared();
        /// Runs it and fetches every row; answers how many.
        int run(std::initializer_list<int> values = {});

    private:
        Bare& bare_;
        Firebird::IStatement* statement_;
        Firebird::IMessageMetadata* in_;
        Firebird::IMessageMetadata* out_;
        std::vector<char> input_, output_;
        bool cursor_;
    };

    void execute(const QByteArray& sql);
    /// Runs the lines, committing every `block` of them and at the end.
    void execute(const QByteArrayList& lines, int block);
    void commit();

private:
    void begin();

    Firebird::ThrowStatusWrapper status_;
    Firebird::IAttachment* attachment_;
    Firebird::ITransaction* transaction_;
};

} // namespace kq::bench
