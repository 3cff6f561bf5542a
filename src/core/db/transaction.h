#pragma once

namespace yq {

class Db;

// One database transaction, rolled back unless committed. On the embedded
// database it starts with BEGIN IMMEDIATE so that writers queue up instead of
// failing half-way. A Transaction opened while another is open joins it; the
// work commits with the outermost one, and an inner one that is not committed
// makes the outer commit fail.
class Transaction {
public:
    explicit Transaction(Db& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // False when the transaction could not be started.
    bool ok() const { return m_begun; }
    // True when the work is committed (or, for a joined one, handed to the outer).
    bool commit();
    void rollback();

private:
    Db& m_db;
    bool m_begun = false;
    bool m_done = false;
    bool m_outer = false;
};

} // namespace yq
