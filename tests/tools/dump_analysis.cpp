// Drives the real main window of one game offscreen, as a user would, and prints what the
// program then holds: its messages, the result text and, on request, the chart's drawing calls.
//
//   dump_analysis GAME DRAWS_FILE [--option N] [--row R] [--last L] [--median]
//                 [--separation columns|ascending|descending]
//                 [--custom LIST_FILE] [--sieve SIEVE_FILE] [--grid STEP,BIAS] [--chart]
#include <QApplication>
#include <QFileInfo>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/analyses/options.h"
#include "doubles/scripted_dialogs.h"
#include "platform/std_controls.h"
#include "platform/string_grid.h"
#include "platform/xp_controls.h"
#include "windows/Form_Seive.h"
#include "windows/Unit_custom.h"
#include "windows/main_5x36.h"

namespace {

struct Arguments {
    const Game *game = nullptr;
    std::string drawsFile;
    int option = 0;
    int row = 1;
    std::optional<int> last;
    bool median = false;
    std::optional<std::string> separation;
    std::optional<std::string> customFile;
    std::optional<std::string> sieveFile;
    std::optional<std::pair<int, int>> grid;
    bool chart = false;
};

// Prints the reason with the tool's name in front and ends the process with status 2, so a
// refusal, whether from parsing or from checks made after the window is built, is told apart from
// a normal run's 0.
[[noreturn]] void Refuse(const std::string &why) {
    std::fprintf(stderr, "dump_analysis: %s\n", why.c_str());
    std::exit(2);
}

// from_chars must consume the whole text: "12x" stops at 'x' and is refused, as is an empty
// string, a leading space or '+', and a value past int's range, which reports result_out_of_range.
int Number(const std::string &text, const std::string &what) {
    int value = 0;
    const char *end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end)
        Refuse(what + " is not a number: " + text);
    return value;
}

// isFile is false both for a missing path and for a directory, so either one is refused.
void MustExist(const std::string &path) {
    if (!QFileInfo(QString::fromLocal8Bit(path.c_str())).isFile())
        Refuse("no such file: " + path);
}

// GAME and DRAWS_FILE are positional; the flags after them come in any order, and a repeated flag
// keeps its last value.
Arguments Parse(int argc, char **argv) {
    if (argc < 3)
        Refuse("usage: dump_analysis GAME DRAWS_FILE [--option N] [--row R] [--last L] "
               "[--median] [--separation columns|ascending|descending] [--custom LIST_FILE] "
               "[--sieve SIEVE_FILE] [--grid STEP,BIAS] [--chart]");
    Arguments args;
    args.game = FindGame(argv[1]);
    if (!args.game)
        Refuse(std::string("unknown game: ") + argv[1]);
    args.drawsFile = argv[2];
    MustExist(args.drawsFile);
    for (int i = 3; i < argc; ++i) {
        const std::string flag = argv[i];
        // Steps i past the value it returns, so the loop never reads that value as a flag; a value
        // flag given as the last argument is refused.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                Refuse(flag + " needs a value");
            return argv[++i];
        };
        if (flag == "--option") {
            args.option = Number(value(), "option");
            if (args.option < 0 || args.option >= OptionCount)
                Refuse("option outside 0.." + std::to_string(OptionCount - 1));
        } else if (flag == "--row") {
            // The row's upper bound is checked in main, once the grid has been filled from the
            // draws file.
            args.row = Number(value(), "row");
        } else if (flag == "--last") {
            // Checked in main against the combo box's item count, which is known only once the
            // window exists.
            args.last = Number(value(), "last");
        } else if (flag == "--median") {
            args.median = true;
        } else if (flag == "--separation") {
            args.separation = value();
            if (*args.separation != "columns" && *args.separation != "ascending" &&
                *args.separation != "descending")
                Refuse("separation is columns, ascending or descending");
        } else if (flag == "--custom") {
            args.customFile = value();
            MustExist(*args.customFile);
        } else if (flag == "--sieve") {
            args.sieveFile = value();
            MustExist(*args.sieveFile);
        } else if (flag == "--grid") {
            const std::string grid = value();
            const std::size_t comma = grid.find(',');
            if (comma == std::string::npos)
                Refuse("grid is STEP,BIAS");
            const int step = Number(grid.substr(0, comma), "grid step");
            const int bias = Number(grid.substr(comma + 1), "grid bias");
            // With a PoolSize of 40, "3,0" and "40,39" pass, while "0,5" and "3,40" are refused.
            if (step < 1 || step > args.game->PoolSize || bias < 0 || bias >= args.game->PoolSize)
                Refuse("no such grid step or bias: " + grid);
            args.grid = {step, bias};
        } else if (flag == "--chart") {
            args.chart = true;
        } else {
            Refuse("unknown argument: " + flag);
        }
    }
    return args;
}

// Six hex digits plus the terminator fit the 8-byte buffer; red alone at 255 gives "FF0000".
std::string Hex(TColor c) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
    return text;
}

QString Local(const std::string &path) {
    return QString::fromLocal8Bit(path.c_str());
}

// Standard error carries only the tool's own refusals; Qt's chatter about the offscreen
// session would disturb callers that read it.
void QuietQt(QtMsgType type, const QMessageLogContext &, const QString &message) {
    // Only critical and fatal messages reach standard error; warnings, info and debug output are
    // dropped.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}
} // namespace

int main(int argc, char **argv) {
    const Arguments args = Parse(argc, argv);
    // Set before QApplication is constructed, because the platform plugin is chosen at
    // construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQt);
    QApplication app(argc, argv);
    // Boxes are kept for the output; file dialogs are cancelled.
    ScriptedDialogs dialogs;

    const Game &game = *args.game;
    // The argument list mirrors a launch: a program name built from the game's name, then the
    // draws file, along with the application's directory.
    const ProgramStart start{
        {QStringLiteral("quorvel_") + QString::fromStdString(game.Name()), Local(args.drawsFile)},
        QCoreApplication::applicationDirPath()};
    ProgramWindows windows(game, start);
    TForm1 *form = &windows.Form();

    if (args.sieveFile) {
        // Loads the sieve and closes its form, as a user would, before any main-window control is
        // set.
        Form_Sieve->LoadSieveFile(Local(*args.sieveFile));
        Form_Sieve->FormClose();
    }
    if (args.customFile) {
        Form_Custom->LoadCustomFile(Local(*args.customFile));
        // Pressing OK confirms the loaded list, and the checkbox then brings it into the analysis.
        Form_Custom->Button_OKClick();
        form->CheckBox_Cold_number_Custom->SetChecked(true);
    }
    form->RadioGroup1->SetItemIndex(args.option);
    if (args.last) {
        if (*args.last < 1 || *args.last > form->ComboBox_last_draws->count()) {
            Refuse("no item " + std::to_string(*args.last) + " in \"Use Last Draws:\"");
        }
        // --last is 1-based and the index 0-based: --last 1 selects item 0.
        form->ComboBox_last_draws->SetItemIndex(*args.last - 1);
    }
    if (args.median)
        form->xpCheckBox_median->SetChecked(true);
    if (args.separation) {
        const bool columns = *args.separation == "columns";
        // The mode is carried by the button captions: descending shows "--->" and the other two
        // show "<---"; the centre button shows "X" only for columns.
        form->Button_left_right->SetCaption(*args.separation == "descending" ? "--->" : "<---");
        form->Button_center->SetCaption(columns ? "X" : "<-->");
    }
    if (args.grid) {
        form->xpCheckBox_grid->SetChecked(true);
        // The step becomes a 0-based item, so step 3 selects item 2; the bias is already 0-based
        // and is used directly.
        form->xpComboBox_grid->SetItemIndex(args.grid->first - 1);
        form->xpComboBox_grid_bias->SetItemIndex(args.grid->second);
    }
    // With no draw row the first row still counts as selected.
    const int lastRow = std::max(1, form->StringGrid1->RowCount() - 1);
    if (args.row < 1 || args.row > lastRow) {
        Refuse("no row " + std::to_string(args.row) + " in the grid");
    }
    form->StringGrid1->SetRow(args.row);
    // Selecting the row and then firing the click handler is what runs the analysis that fills
    // ResultText and the chart.
    form->StringGrid1Click();

    std::string out;
    // Message boxes that the scripted dialogs captured during the run come first, in the order
    // they were raised.
    for (const std::string &message : dialogs.Boxes)
        out += "MESSAGE " + message + "\n";
    out += "RESULT\n" + form->ResultText;
    // Without --chart, or when the form has no bitmap, the CHART section is left out.
    if (args.chart && form->ChartBitmap) {
        out += "CHART\n";
        for (const ChartCommand &c : form->ChartBitmap->Commands()) {
            // A text line gives its position, font and brush colours and the quoted text; a line
            // gives both end points and the colour held in the font field.
            if (c.kind == ChartCommand::Kind::Text)
                out += "TEXT " + std::to_string(c.x0) + " " + std::to_string(c.y0) + " " +
                       Hex(c.font) + " " + Hex(c.brush) + " \"" + c.text + "\"\n";
            else
                out += "LINE " + std::to_string(c.x0) + " " + std::to_string(c.y0) + " " +
                       std::to_string(c.x1) + " " + std::to_string(c.y1) + " " + Hex(c.font) + "\n";
        }
    }
    // All output is written in one call after the run, and flushed before main returns.
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    return 0;
}
