#pragma once

#include "YarvEventIds.h"
#include "YarvPooledEvent.h"
#include "YarvTransaction.h"

namespace YarvStackImplementationPkg
{

// Carries a transaction to the transaction layer. The layer takes the transaction
// out of the event; an event destroyed with its transaction still in it (refused by
// a queue that is ending) finishes that transaction with 127, so that its requester
// always gets an answer.
class evTransaction : public YarvPooledEvent<evTransaction, 255, 2>
{
public:
    explicit evTransaction(YarvTransaction* transaction = nullptr) : transaction(transaction)
    {
        setId(evTransaction_id);
    }
    ~evTransaction() override
    {
        if (transaction != nullptr)
        {
            transaction->setStatus(YarvTransaction::STATUS_LINK_DOWN);
            transaction->complete();
        }
    }
    bool isTypeOf(short id) const { return hasId(id); }
    YarvTransaction* take()
    {
        YarvTransaction* taken = transaction;
        transaction = nullptr;
        return taken;
    }

    YarvTransaction* transaction;
};

} // namespace YarvStackImplementationPkg
