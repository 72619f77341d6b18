#pragma once
// The error classes that handlers raise. Every error carries the message that
// the error box shows; the event-loop entry points catch them (application.h).
#include <QString>
#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString &Message() const { return message_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// A text that is not a number, or a number that does not fit.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Floating-point faults of the extended arithmetic (ext.h).
class EMathError : public Exception {
public:
    using Exception::Exception;
};
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError(QStringLiteral("Invalid floating point operation")) {}
};
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError(QStringLiteral("Floating point division by zero")) {}
};
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError(QStringLiteral("Floating point overflow")) {}
};

// A memory request that cannot be met, or that a limit refuses.
class EOutOfMemory : public Exception {
public:
    EOutOfMemory() : Exception(QStringLiteral("Out of memory")) {}
};

// File and stream errors (opening, reading, writing).
class EInOutError : public Exception {
public:
    using Exception::Exception;
};
