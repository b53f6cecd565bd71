#pragma once

#include "StartCondition.h"

#include <functional>

// A start condition made of child conditions, kept in its owned list and, in
// the same order, in the sibling chain. The kinds: AND in list order (forced),
// AND in any order (free), OR.
class StartConditionCplx : public StartCondition
{
public:
    ~StartConditionCplx() override;

    const std::list<StartCondition*>& getItsStartCondition() const { return itsStartCondition; }
    // Links the new child right after the given one (first with null).
    void insertItsStartConditionAfter(StartCondition* after, StartCondition* child);
    void deleteAllChildren();
    void cleanUpRelations();
    // Deletes its own children and adds a clone of each of the other's, in order.
    StartConditionCplx& operator=(const StartConditionCplx& other);

    bool reset() override;
    bool isStartByNumber(int& source) override;
    void setAssemblyProcess(AssemblyProcess* process) override;
    void setUiIdAP(unsigned id) override;
    void setTightUnitId(int id) override;
    int getNbOfChildren() const override { return static_cast<int>(itsStartCondition.size()); }
    std::list<TightCode*> getTightCodes() override;
    StartCondition* cloneFlattened(StartConditionCplx* target) const override;
    void serializeRelations(Serializer& serializer) override;
    Serializable* unserializeGetCompositionPointer(const std::string& roleName, const std::string& className,
                                                   int index, bool& created) override;

    // Null is ignored; owned from then on, appended to list and chain.
    virtual void addItsStartCondition(StartCondition* child);
    // A listed child leaves list and chain and is deleted; any other is left alone.
    virtual void deleteItsStartCondition(StartCondition* child);
    virtual bool isEqualChildren(const StartConditionCplx* other) const;

protected:
    StartConditionCplx(int32_t type, bool ordered) : StartCondition(type), bOrdered(ordered) {}
    // The kind-independent part of an evaluation: the first child that accepts
    // ends the search; the condition is fulfilled when fulfilled() says so.
    bool evaluateAny(const std::function<bool(StartCondition*, bool&)>& ask, bool checkOnly,
                     bool& positionOne, const std::function<bool(StartCondition*)>& fulfilled);

    std::list<StartCondition*> itsStartCondition;
    bool bOrdered;
};

class StartConditionCplxANDForced : public StartConditionCplx
{
public:
    StartConditionCplxANDForced() : StartConditionCplx(1, true) {}
    StartConditionCplxANDForced(const StartConditionCplxANDForced& other) : StartConditionCplxANDForced()
    {
        *this = other;
    }
    ~StartConditionCplxANDForced() override { itsCurrentChild = nullptr; }
    StartConditionCplxANDForced& operator=(const StartConditionCplxANDForced& other)
    {
        StartConditionCplx::operator=(other);
        return *this;
    }

    bool evaluateIdentifier(const int& source, const std::string& identifier, int toolNumber,
                            bool& positionOne, bool checkOnly) override;
    bool evaluateInputEvent(const int& inputEvent, unsigned spindleOrTUId) override;
    bool evaluateNumber(const int& source, unsigned apNumber) override;
    bool forceStart() override;
    bool reset() override;
    void deleteItsStartCondition(StartCondition* child) override;
    void childFullFilled(StartCondition* child);
    StartCondition* getItsCurrentChild() const { return itsCurrentChild; }
    StartCondition* clone() const override { return new StartConditionCplxANDForced(*this); }
    StartCondition* createNew() const override { return new StartConditionCplxANDForced(); }
    bool operator==(const StartCondition* other) const override;
    void setDefaultValues() override { *this = StartConditionCplxANDForced(); }
    std::string getClassName() const override { return "StartConditionCplxANDForced"; }

private:
    // The current child's answer, then the next child armed when it is fulfilled.
    bool evaluateCurrent(const std::function<bool(StartCondition*)>& ask, bool advance);

    StartCondition* itsCurrentChild = nullptr;
};

class StartConditionCplxANDFree : public StartConditionCplx
{
public:
    StartConditionCplxANDFree() : StartConditionCplx(2, false) {}
    StartConditionCplxANDFree(const StartConditionCplxANDFree& other) : StartConditionCplxANDFree()
    {
        *this = other;
    }
    StartConditionCplxANDFree& operator=(const StartConditionCplxANDFree& other)
    {
        StartConditionCplx::operator=(other);
        return *this;
    }

    bool evaluateIdentifier(const int& source, const std::string& identifier, int toolNumber,
                            bool& positionOne, bool checkOnly) override;
    bool evaluateInputEvent(const int& inputEvent, unsigned spindleOrTUId) override;
    bool evaluateNumber(const int& source, unsigned apNumber) override;
    bool forceStart() override;
    bool areAllChildrenFullFilled() const;
    StartCondition* clone() const override { return new StartConditionCplxANDFree(*this); }
    StartCondition* createNew() const override { return new StartConditionCplxANDFree(); }
    bool operator==(const StartCondition* other) const override;
    void setDefaultValues() override { *this = StartConditionCplxANDFree(); }
    std::string getClassName() const override { return "StartConditionCplxANDFree"; }
};

class StartConditionCplxOR : public StartConditionCplx
{
public:
    StartConditionCplxOR() : StartConditionCplx(3, false) {}
    StartConditionCplxOR(const StartConditionCplxOR& other) : StartConditionCplxOR() { *this = other; }
    StartConditionCplxOR& operator=(const StartConditionCplxOR& other)
    {
        StartConditionCplx::operator=(other);
        return *this;
    }

    bool evaluateIdentifier(const int& source, const std::string& identifier, int toolNumber,
                            bool& positionOne, bool checkOnly) override;
    bool evaluateInputEvent(const int& inputEvent, unsigned spindleOrTUId) override;
    bool evaluateNumber(const int& source, unsigned apNumber) override;
    bool forceStart() override;
    StartCondition* clone() const override { return new StartConditionCplxOR(*this); }
    StartCondition* createNew() const override { return new StartConditionCplxOR(); }
    bool operator==(const StartCondition* other) const override;
    void setDefaultValues() override { *this = StartConditionCplxOR(); }
    std::string getClassName() const override { return "StartConditionCplxOR"; }
};
