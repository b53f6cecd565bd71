/*
 * Holds three texts and a number and moves them in two ways: through a Serializer under fixed
 * field numbers, or through a PersistenceSupport under the member names. Load runs enterPass, then
 * loadAttributes, then endLoad, while Store puts storeAttributes between beginStore and endStore.
 * Both hand the support's failure code back to the caller, so the code values matter outside this
 * class too.
 */
#include "TightCode.h"

#include "PersistenceSupport.h"
#include "Serializer.h"

namespace
{
const char* const kFile = "TightCode";
}

TightCode& TightCode::operator=(const TightCode& o)
{
    if (this == &o)
        return *this;
    sCode = o.sCode;
    sComment = o.sComment;
    sName = o.sName;
    uiTightCodeNbr = o.uiTightCodeNbr;
    return *this;
}

void TightCode::reset()
{
    sCode.clear();
    sComment.clear();
    sName.clear();
    uiTightCodeNbr = 0;
}

bool TightCode::operator==(const TightCode& o) const
{
    return sCode == o.sCode && sComment == o.sComment && sName == o.sName &&
           uiTightCodeNbr == o.uiTightCodeNbr;
}

// Numbers and names here pair with those in unserializeAttributes; a change to one side has to be
// made on the other.
void TightCode::serializeAttributes(Serializer& s)
{
    s.writeText(1, "sCode", sCode);
    s.writeText(2, "sComment", sComment);
    s.writeText(3, "sName", sName);
    s.writeUInt32(4, "uiTightCodeNbr", uiTightCodeNbr);
}

void TightCode::unserializeAttributes(Serializer& s)
{
    s.readText(1, "sCode", sCode);
    s.readText(2, "sComment", sComment);
    s.readText(3, "sName", sName);
    s.readUInt32(4, "uiTightCodeNbr", uiTightCodeNbr);
}

void TightCode::loadAttributes(PersistenceSupport& support)
{
    support.getString("sCode", sCode);
    support.getString("sComment", sComment);
    support.getString("sName", sName);
    // Seeded with the present number, so a getUnsigned that leaves its argument alone changes
    // nothing.
    unsigned number = uiTightCodeNbr;
    support.getUnsigned("uiTightCodeNbr", number);
    uiTightCodeNbr = number;
}

void TightCode::storeAttributes(PersistenceSupport& support)
{
    support.putString("sCode", sCode);
    support.putString("sComment", sComment);
    support.putString("sName", sName);
    support.putUnsigned("uiTightCodeNbr", uiTightCodeNbr);
}

// Folds any non-negative code into 0, so callers need only test for non-zero; a negative code is
// logged and returned as it came.
int TightCode::enterPass(PersistenceSupport& support, int pass)
{
    const int rc = support.loadRootObject(this, pass);
    if (rc >= 0)
        return 0;
    const char* text = " Reading Error";
    if (rc == -1)
        text = " Cannot open the file";
    else if (rc == -2)
        text = " Parse Error";
    // Any other negative code is a failure too.
    KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "TightCode::Load", text);
    return rc;
}

int TightCode::Load(PersistenceSupport& support, int pass)
{
    if (pass == 0 || pass == 1)
    {
        const int rc = enterPass(support, 0);
        if (rc != 0)
            return rc;
        loadAttributes(support);
        if (pass == 1)
        {
            support.endLoad(this, 0);
            return 0;
        }
        // Pass 0 ends its first half with 1 and goes on below, whereas pass 1 ended with 0 and has
        // returned.
        support.endLoad(this, 1);
    }
    // Passes 0 and 2 get past this; any other value, such as 3, has touched nothing and counts as
    // success.
    if (pass != 0 && pass != 2)
        return 0;
    const int rc = enterPass(support, 1);
    if (rc != 0)
        return rc;
    support.endLoad(this, 0);
    return 0;
}

int TightCode::Store(PersistenceSupport& support)
{
    int rc = support.beginStore(this);
    if (rc != 0)
    {
        if (rc == -1)
            KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "TightCode::Store", " Cannot open the file");
        // Nothing is written into a block that could not be begun.
        return rc;
    }
    storeAttributes(support);
    rc = support.endStore(this);
    // Just -4 and -3 have a text here; other codes are returned without a log entry.
    if (rc == -4)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "TightCode::Store", " Error during write action");
    else if (rc == -3)
        KVR7_LOG_AT(*this, Loggable::ERROR, kFile, "TightCode::Store", " Error during store action");
    return rc;
}
