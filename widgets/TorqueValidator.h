#pragma once

#include <QDoubleValidator>

// Decimal validators of the physical quantities. A comma is taken as a point, and the
// number of decimals allowed shrinks as the value grows (see each class's table).
class TorqueValidator : public QDoubleValidator
{
    Q_OBJECT
public:
    TorqueValidator(double dMin, double dMax, int iDecimals, QObject* parent);
    State validate(QString& input, int& pos) const override;

protected:
    // Decimals allowed for the value x.
    virtual int allowedDecimals(double x) const;
};

class SpeedValidator : public TorqueValidator
{
    Q_OBJECT
public:
    SpeedValidator(double dMin, double dMax, int iDecimals, QObject* parent);

protected:
    int allowedDecimals(double x) const override;
};

class AngleValidator : public TorqueValidator
{
    Q_OBJECT
public:
    AngleValidator(double dMin, double dMax, int iDecimals, QObject* parent);

protected:
    int allowedDecimals(double x) const override;
};

class TimeValidator : public TorqueValidator
{
    Q_OBJECT
public:
    TimeValidator(double dMin, double dMax, int iDecimals, QObject* parent);

protected:
    int allowedDecimals(double x) const override;
};

class CurrentValidator : public TorqueValidator
{
    Q_OBJECT
public:
    CurrentValidator(double dMin, double dMax, int iDecimals, QObject* parent);

protected:
    int allowedDecimals(double x) const override;
};

// Plain decimal validation with 4 decimals.
class TorqueRateValidator : public QDoubleValidator
{
    Q_OBJECT
public:
    TorqueRateValidator(double dMin, double dMax, QObject* parent);
};
