#pragma once

#include <QValidator>

// Validators of plain typed values: unsigned and signed integers of a given width,
// floats, booleans and an integer interval. An empty text is always accepted.
class UINTValidator : public QValidator
{
    Q_OBJECT
public:
    // size: 0 = 64-bit, 1 = 32-bit, 2 = 16-bit, 3 = 8-bit.
    UINTValidator(const int& size, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    int m_iSize;
};

class SINTValidator : public QValidator
{
    Q_OBJECT
public:
    // size: 0 = 32-bit, 1 = 16-bit, 2 = 8-bit.
    SINTValidator(const int& size, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    int m_iSize;
};

class FLOATValidator : public QValidator
{
    Q_OBJECT
public:
    explicit FLOATValidator(QObject* parent);
    State validate(QString& input, int& pos) const override;
};

class BOOLValidator : public QValidator
{
    Q_OBJECT
public:
    explicit BOOLValidator(QObject* parent);
    State validate(QString& input, int& pos) const override;
};

class INTIntervValidator : public QValidator
{
    Q_OBJECT
public:
    INTIntervValidator(const int& min, const int& max, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    int m_iMin;
    int m_iMax;
};
