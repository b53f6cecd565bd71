#pragma once

#include "Loggable.h"
#include "PSetFields.h"
#include "PSetLayout.h"

#include <optional>
#include <typeinfo>

class ToolParameters;

// Shared virtual base of the step sections of a PSet frame: which version's
// layout and names they write with.
class PSetSectionBase : public virtual Loggable
{
public:
    ~PSetSectionBase() override = default;

    virtual const PSetStepVersion& stepVersion() const = 0;

protected:
    // The model object as the class its kind code names: one of exactly that class is taken as it is,
    // which costs a type comparison; any other goes through dynamic_cast (null for an unrelated class).
    template <class Kind, class Base> static Kind* asKind(Base* object)
    {
        if (object && typeid(*object) == typeid(Kind))
            return static_cast<Kind*>(object);
        return dynamic_cast<Kind*>(object);
    }

    // The field writer of one operation on a step block, logging under source.
    PSetFields fields(unsigned char* block, const ToolParameters& tool, const char* source,
                      const char* operation) const
    {
        return PSetFields(*this, source, operation, block, tool, stepVersion().bTorqueCoefficient,
                          m_pConversionsTool == &tool ? &*m_conversions : nullptr);
    }

    // The tool's conversions taken once for the build that starts, kept until the scope ends: the
    // build's field writers on that tool share them.
    class BuildConversions
    {
    public:
        BuildConversions(PSetSectionBase& section, const ToolParameters& tool) : rSection(section)
        {
            section.m_conversions.emplace(tool);
            section.m_pConversionsTool = &tool;
        }
        ~BuildConversions()
        {
            rSection.m_pConversionsTool = nullptr;
            rSection.m_conversions.reset();
        }
        BuildConversions(const BuildConversions&) = delete;
        BuildConversions& operator=(const BuildConversions&) = delete;

    private:
        PSetSectionBase& rSection;
    };

private:
    std::optional<ToolParameters::TPMConversions> m_conversions;
    const ToolParameters* m_pConversionsTool = nullptr;
};
