// How long the text viewer takes to open a text and show it, from the
// dialog's answer to the finished drawing: one very long line (with and
// without spaces), and an ordinary text for comparison. Not a test; run it by
// hand.
#include "shell/editor.h"

#include "platform/dialogs.h"
#include "window_bench_main.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <benchmark/benchmark.h>

#include <optional>

namespace {

// The text file the dialog answers with, written once per benchmark.
class TextFile {
public:
    explicit TextFile(const QByteArray &content)
    {
        QFile file(path());
        file.open(QIODevice::WriteOnly);
        file.write(content);
        SetFileDialogRunner([this](const TFileDialog &) -> std::optional<QString> { return path(); });
    }
    ~TextFile() { SetFileDialogRunner({}); }
    QString path() const { return folder_.filePath(QStringLiteral("long.TXT")); }

private:
    QTemporaryDir folder_;
};

// `length` characters in one line, a space after every `word` of them
// (none when `word` is 0).
QByteArray OneLine(qsizetype length, int word)
{
    QByteArray line(length, 'x');
    if (word > 0)
        for (qsizetype i = word; i < length; i += word + 1)
            line[i] = ' ';
    return line + "\r\n";
}

// "öffnen" in the viewer, then everything it draws.
void OpenAndShow(benchmark::State &state, const QByteArray &content, bool goToEnd = false)
{
    const TextFile file(content);
    for (auto _ : state) {
        Form44->ffnen1Click();
        QCoreApplication::processEvents();
        Form44->repaint();
        if (goToEnd) {
            Form44->Memo1->moveCursor(QTextCursor::End);
            QCoreApplication::processEvents();
            Form44->repaint();
        }
        state.PauseTiming();
        Form44->Memo1->Clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * content.size());
}

void BM_OpenOneLineWithoutSpaces(benchmark::State &state) { OpenAndShow(state, OneLine(state.range(0), 0)); }

void BM_OpenOneLineOfWords(benchmark::State &state) { OpenAndShow(state, OneLine(state.range(0), 7)); }

void BM_OpenOneLineWithoutSpacesAndGoToItsEnd(benchmark::State &state)
{
    OpenAndShow(state, OneLine(state.range(0), 0), true);
}

// 5000 lines of 70 characters in words: the wrapping every text gets.
void BM_OpenOrdinaryText(benchmark::State &state)
{
    QByteArray text;
    for (int i = 0; i < 5000; ++i)
        text += OneLine(70, 7);
    OpenAndShow(state, text, true);
}

} // namespace

BENCHMARK(BM_OpenOneLineWithoutSpaces)->Arg(100000)->Arg(400000)->Arg(2000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenOneLineOfWords)->Arg(2000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenOneLineWithoutSpacesAndGoToItsEnd)->Arg(2000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenOrdinaryText)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) { return RunWindowBenchmarks(argc, argv); }
