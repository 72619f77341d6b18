#pragma once
// Our JPEG reader over libjpeg. libjpeg's own error handler ends the process;
// ours turns a fault in the data into an EJPEG error that the event loop
// shows: "JPEG error #%d" with libjpeg's message number (jerror.h).
// Warnings (a file cut short, a few corrupt bytes) are not errors: the
// picture then shows what could be decoded, as other viewers do.
#include "exceptions.h"

#include <QByteArray>
#include <QImage>

class EJPEG : public Exception {
public:
    explicit EJPEG(int messageNumber);
    int MessageNumber() const { return messageNumber_; }

private:
    int messageNumber_;
};

// Decodes a whole JPEG file held in memory into a 32-bit RGB picture.
// Grey pictures come out grey, colour ones in RGB, four-ink (CMYK) ones in
// the RGB colours their inks print. A picture whose header claims more pixels
// than the image allocation limit allows (picture.h), or one for which memory
// runs out, raises "Out of memory" (EOutOfMemory).
QImage DecodeJpeg(const QByteArray &data);
