// main.cpp: qarn_pictures, the tool that draws the picture store.
//
//   qarn_pictures --data FOLDER --out FOLDER   writes every picture as PNG
//   qarn_pictures --data FOLDER --sheet FILE [--scale N] [--only NAMES]
//                                               writes the contact sheet, of
//                                               the pictures whose names start
//                                               with one of NAMES (a, b, ...)
//
// --data names the folder that holds "CELL.DAT" and "PATH.DAT"; the cell
// pictures are drawn from those cells' paths. Without it the cells show their
// scenery only.
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "sheet.h"
#include "shared/catalogues.h"
#include "store.h"
#include "tool_host.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: qarn_pictures [--data FOLDER] (--out FOLDER | --sheet FILE [--scale N] [--only NAMES])\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::string data, out, sheet, only;
    int scale = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--data") data = value;
        else if (arg == "--out") out = value;
        else if (arg == "--sheet") sheet = value;
        else if (arg == "--only") only = value;
        else if (arg == "--scale") scale = std::max(1, std::atoi(value.c_str()));
        else return Usage();
    }
    if (out.empty() == sheet.empty()) return Usage();

    qarn::pictures::ToolHost host;
    auto cat = std::make_unique<qarn::Catalogues>();
    if (!data.empty()) {
        qarn::RecordFiles files(host, data, "qarn_pictures");
        cat->LoadPathDim(files);
        cat->LoadCellDim(files);
    }
    auto figure = std::make_unique<qarn::Figure>();
    qarn::pictures::DrawFigure(*figure, *cat);

    if (!out.empty()) {
        const std::string error = qarn::pictures::WriteStore(*figure, QString::fromStdString(out));
        if (!error.empty()) {
            std::fprintf(stderr, "qarn_pictures: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (!qarn::pictures::ContactSheet(*figure, scale, only).save(QString::fromStdString(sheet), "png")) {
        std::fprintf(stderr, "qarn_pictures: cannot write %s\n", sheet.c_str());
        return 1;
    }
    return 0;
}
