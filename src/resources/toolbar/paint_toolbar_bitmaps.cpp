// Paints the toolbar bitmaps 1 to 23 as PNG files: bitmap_<n>.png (32 x 32 pixels) and
// bitmap_<n>@2x.png (64 x 64) into the folder given as the only argument. Every picture is
// drawn once in 32 x 32 units; strokes lie on whole or half units so that both sizes are
// sharp. The program is run by hand when a picture changes; its output is committed.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>
#include <map>

namespace {

const QColor kInk(0x30, 0x30, 0x30);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kBlue(0x2a, 0x5d, 0xb0);
const QColor kLightBlue(0xa8, 0xcb, 0xf2);
const QColor kYellow(0xf2, 0xc2, 0x3c);
const QColor kLightYellow(0xfa, 0xe0, 0x8c);
const QColor kRed(0xc8, 0x32, 0x2b);
const QColor kGreen(0x2e, 0x9b, 0x45);
const QColor kGrey(0x8c, 0x8c, 0x8c);
const QColor kLightGrey(0xd4, 0xd4, 0xd4);
const QColor kBrown(0x7a, 0x4b, 0x22);

using Painter = QPainter;

// x, y, w and h are the outer edges, outline included. The 1-unit pen is centred on the rectangle
// it draws, hence the inset of half a unit: box(3, 14, 26, 11) strokes from 3.5 to 28.5 and from
// 14.5 to 24.5, which covers exactly 3 to 29 and 14 to 25.
void box(Painter& p, double x, double y, double w, double h, const QColor& fill,
         const QColor& line = kInk) {
    p.setPen(QPen(line, 1));
    p.setBrush(fill);
    p.drawRect(QRectF(x + 0.5, y + 0.5, w - 1, h - 1));
}

// Takes whole units as they are, because there is no outline to centre. fillRect leaves the
// painter's pen and brush alone, so this can be called between shapes that share them.
void fillBox(Painter& p, double x, double y, double w, double h, const QColor& fill) {
    p.fillRect(QRectF(x, y, w, h), fill);
}

// Leaves its pen set on the painter. A flat cap ends the stroke at a and b, a round one adds half
// the width at both ends.
void line(Painter& p, QPointF a, QPointF b, const QColor& colour, double width = 1,
          Qt::PenCapStyle cap = Qt::FlatCap) {
    p.setPen(QPen(colour, width, Qt::SolidLine, cap));
    p.drawLine(a, b);
}

// A sheet of paper with a folded top-right corner.
void sheet(Painter& p, double x, double y, double w, double h) {
    QPainterPath path;
    // The fold has a fixed size, so w and h must stay clearly above 8. The narrowest sheet drawn
    // here is 13 wide, which leaves 5 units of top edge.
    double fold = 7;
    path.moveTo(x + 0.5, y + 0.5);
    path.lineTo(x + w - fold - 0.5, y + 0.5);
    path.lineTo(x + w - 0.5, y + fold + 0.5);
    path.lineTo(x + w - 0.5, y + h - 0.5);
    path.lineTo(x + 0.5, y + h - 0.5);
    path.closeSubpath();
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawPath(path);
    // This path stays open: Qt closes it for filling but not for the outline, and the slanted edge
    // is already there from the sheet itself.
    QPainterPath corner;
    corner.moveTo(x + w - fold - 0.5, y + 0.5);
    corner.lineTo(x + w - fold - 0.5, y + fold + 0.5);
    corner.lineTo(x + w - 0.5, y + fold + 0.5);
    p.setBrush(kLightGrey);
    p.drawPath(corner);
}

void textLines(Painter& p, double x, double y, double w, int count, double step = 3) {
    for (int i = 0; i < count; ++i) {
        // The third line of each group of three is cut to 60 percent, like the end of a paragraph:
        // with w = 12 the widths are 12, 12, 7.2. A count below 3 gives full lines only.
        double width = (i % 3 == 2) ? w * 0.6 : w;
        fillBox(p, x, y + i * step, width, 1, kGrey);
    }
}

// r runs to the middle of the 2-unit rim, and handle is the length along each axis, not along the
// slant.
void magnifier(Painter& p, double cx, double cy, double r, double handle) {
    // 0.7071 is the cosine of 45 degrees, so the handle starts on the rim at the lower right. For
    // centre 13, r = 8 and handle = 9 it goes from about 18.66 to 27.66, and the round cap adds 2
    // more.
    double off = r * 0.7071;
    // Drawn before the glass, which then covers the round inner end of the handle.
    line(p, {cx + off, cy + off}, {cx + off + handle, cy + off + handle}, kBrown, 4, Qt::RoundCap);
    p.setPen(QPen(kInk, 2));
    p.setBrush(kLightBlue);
    p.drawEllipse(QPointF(cx, cy), r, r);
    p.setPen(QPen(kPaper, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. This
    // gleam runs from 100 to 160 degrees, at the upper left. The rectangle is inset by 2.5 units,
    // so r must be larger than that.
    p.drawArc(QRectF(cx - r + 2.5, cy - r + 2.5, 2 * r - 5, 2 * r - 5), 100 * 16, 60 * 16);
}

// A filled disc with text centred in the square around it. The pale outline sets the disc off from
// what lies underneath. pixelSize is in picture units and grows with the painter's scale.
void badge(Painter& p, double cx, double cy, double r, const QColor& fill, const QString& text,
           int pixelSize) {
    p.setPen(QPen(kPaper, 1));
    p.setBrush(fill);
    p.drawEllipse(QPointF(cx, cy), r, r);
    // Qt substitutes another font if this one is not installed, so the shape of the digits depends
    // on the machine that runs the program.
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(pixelSize);
    p.setFont(font);
    p.setPen(kPaper);
    p.drawText(QRectF(cx - r, cy - r, 2 * r, 2 * r), Qt::AlignCenter, text);
}

void printer(Painter& p, const std::function<void()>& paper) {
    // The paper comes first so that the printer body hides its lower edge: both callers draw paper
    // down to 15, and the body starts at 14. The printed sheet in front follows last, over the
    // body.
    paper();
    box(p, 3, 14, 26, 11, kLightGrey);
    fillBox(p, 5, 16, 22, 1, kPaper);
    fillBox(p, 23, 19, 3, 2, kGreen);
    box(p, 7, 23, 18, 6, kPaper);
    textLines(p, 9, 25, 14, 2, 2);
}

// The shape is described once, pointing left, and mirrored for the other direction. save and
// restore keep the mirroring, the pen and the brush from reaching later drawing.
void curvedArrow(Painter& p, bool towardsLeft) {
    p.save();
    if (!towardsLeft) {
        // Qt applies the transformation set last to the coordinates first: x is negated and then
        // moved by 32, so the corner at 3 lands on 29. Swapping the two calls would push the
        // picture out of the image.
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    QPainterPath arc;
    // The stroke starts inside the triangle of the head, so no gap shows between the two.
    arc.moveTo(9, 14);
    arc.cubicTo(15, 6, 27, 8, 27, 18);
    arc.cubicTo(27, 23, 24, 26, 20, 27);
    p.setPen(QPen(kBlue, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    QPainterPath head;
    head.moveTo(3, 9);
    head.lineTo(14, 8);
    head.lineTo(8, 19);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPath(head);
    p.restore();
}

// Maps a bitmap number to the function that draws it. The number goes into the file name, so a new
// entry here is enough to get both files written. Each picture starts on a fresh painter and sets
// the pens and brushes it needs.
const std::map<int, std::function<void(Painter&)>>& pictures() {
    static const std::map<int, std::function<void(Painter&)>> all{
        {1,  // save: a floppy disk
         [](Painter& p) {
             // Paths that are stroked directly use half units, the same shift that box() applies
             // by itself.
             QPainterPath body;
             body.moveTo(4.5, 4.5);
             body.lineTo(24.5, 4.5);
             body.lineTo(27.5, 7.5);
             body.lineTo(27.5, 27.5);
             body.lineTo(4.5, 27.5);
             body.closeSubpath();
             p.setPen(QPen(kInk, 1));
             p.setBrush(kBlue);
             p.drawPath(body);
             box(p, 9, 5, 14, 9, kLightGrey);
             fillBox(p, 18, 7, 3, 5, kInk);
             box(p, 8, 17, 16, 11, kPaper);
             textLines(p, 10, 20, 12, 2, 3);
         }},
        {2,  // open: a folder
         [](Painter& p) {
             QPainterPath back;
             back.moveTo(3.5, 8.5);
             back.lineTo(11.5, 8.5);
             back.lineTo(13.5, 10.5);
             back.lineTo(25.5, 10.5);
             back.lineTo(25.5, 26.5);
             back.lineTo(3.5, 26.5);
             back.closeSubpath();
             p.setPen(QPen(kInk, 1));
             p.setBrush(kYellow);
             p.drawPath(back);
             // The front flap shares its two lower corners with the back and leans to the right.
             // It is drawn second to cover the back, and keeps the pen set above.
             QPainterPath front;
             front.moveTo(3.5, 26.5);
             front.lineTo(8.5, 15.5);
             front.lineTo(29.5, 15.5);
             front.lineTo(25.5, 26.5);
             front.closeSubpath();
             p.setBrush(kLightYellow);
             p.drawPath(front);
         }},
        {3,  // information: "i" in a blue circle
         [](Painter& p) {
             p.setPen(QPen(kInk, 1));
             p.setBrush(kBlue);
             p.drawEllipse(QRectF(3.5, 3.5, 25, 25));
             // Without this the dot would get the dark outline of the circle. The stem from 14 to
             // 18 is centred on 16, the middle of the circle.
             p.setPen(Qt::NoPen);
             p.setBrush(kPaper);
             p.drawEllipse(QRectF(14, 7, 4, 4));
             fillBox(p, 14, 13, 4, 12, kPaper);
             fillBox(p, 12, 13, 2, 2, kPaper);
             fillBox(p, 12, 23, 8, 2, kPaper);
         }},
        {4,  // film list: a sheet with bulleted lines
         [](Painter& p) {
             sheet(p, 5, 3, 22, 27);
             for (int i = 0; i < 5; ++i) {
                 fillBox(p, 8, 10 + i * 4, 2, 2, kBlue);
                 // Half a unit further down centres the line on its bullet: 10.5 to 11.5 beside 10
                 // to 12. The last line is shorter.
                 fillBox(p, 12, 10.5 + i * 4, i == 4 ? 7 : 12, 1, kGrey);
             }
         }},
        {5,  // search: a magnifier
         [](Painter& p) { magnifier(p, 13, 13, 8, 9); }},
        {6,  // print the film list: a printer with a list coming out
         [](Painter& p) {
             // Capturing by reference works because printer() calls the function before it
             // returns.
             printer(p, [&] {
                 box(p, 8, 3, 16, 12, kPaper);
                 textLines(p, 10, 6, 12, 3, 2);
             });
         }},
        {7,  // enter a film: a sheet with a green plus
         [](Painter& p) {
             sheet(p, 4, 3, 20, 25);
             textLines(p, 7, 11, 12, 3);
             p.setPen(QPen(kPaper, 1));
             p.setBrush(kGreen);
             p.drawEllipse(QRectF(15, 15, 15, 15));
             // The two bars cross at 22.5, the centre of the disc that spans 15 to 30.
             fillBox(p, 21, 18, 3, 9, kPaper);
             fillBox(p, 18, 21, 9, 3, kPaper);
         }},
        {8,  // delete a film: a red cross
         [](Painter& p) {
             line(p, {7, 7}, {25, 25}, kRed, 5, Qt::RoundCap);
             line(p, {25, 7}, {7, 25}, kRed, 5, Qt::RoundCap);
         }},
        {9,  // edit a film: a pencil over a sheet
         [](Painter& p) {
             sheet(p, 4, 3, 20, 25);
             textLines(p, 7, 11, 12, 4);
             p.save();
             // The pencil is drawn upright around its own origin and then turned clockwise by 45
             // degrees. Its point at (0, 11) ends up near (12.2, 25.8), so it points to the lower
             // left of the sheet.
             p.translate(20, 18);
             p.rotate(45);
             box(p, -3, -14, 6, 20, kYellow);
             fillBox(p, -2.5, -13.5, 5, 3, kRed);
             QPainterPath tip;
             tip.moveTo(-2.5, 5.5);
             tip.lineTo(2.5, 5.5);
             tip.lineTo(0, 11);
             tip.closeSubpath();
             p.setPen(QPen(kInk, 1));
             p.setBrush(kLightYellow);
             p.drawPath(tip);
             p.restore();
         }},
        {10,
         [](Painter& p) {
             // Pictures 10 to 13 differ only in the digit. The magnifier is smaller than in
             // picture 5, and its handle ends at about 21.95, under the middle of the badge.
             magnifier(p, 11, 11, 7, 6);
             badge(p, 22, 22, 8.5, kBlue, "1", 13);
         }},
        {11,
         [](Painter& p) {
             magnifier(p, 11, 11, 7, 6);
             badge(p, 22, 22, 8.5, kBlue, "2", 13);
         }},
        {12,
         [](Painter& p) {
             magnifier(p, 11, 11, 7, 6);
             badge(p, 22, 22, 8.5, kBlue, "3", 13);
         }},
        {13,
         [](Painter& p) {
             magnifier(p, 11, 11, 7, 6);
             badge(p, 22, 22, 8.5, kBlue, "4", 13);
         }},
        {14,  // help contents: a question mark
         [](Painter& p) { badge(p, 16, 16, 13, kGreen, "?", 21); }},
        {15,  // new: an empty sheet
         [](Painter& p) { sheet(p, 6, 3, 20, 27); }},
        {16,  // occupancy: a video cassette
         [](Painter& p) {
             p.setPen(QPen(kInk, 1));
             p.setBrush(QColor(0x44, 0x44, 0x4c));
             p.drawRoundedRect(QRectF(2.5, 7.5, 27, 18), 1.5, 1.5);
             box(p, 6, 10, 20, 6, kPaper);
             textLines(p, 8, 12, 16, 1);
             // Drawn separately because textLines() would make a second line as long as the first.
             fillBox(p, 8, 14, 10, 1, kGrey);
             box(p, 9, 18, 14, 6, kLightGrey);
             p.setPen(Qt::NoPen);
             p.setBrush(kInk);
             p.drawEllipse(QPointF(12.5, 21), 2, 2);
             p.drawEllipse(QPointF(19.5, 21), 2, 2);
         }},
        {17,  // copy: two sheets
         [](Painter& p) {
             sheet(p, 3, 3, 16, 20);
             textLines(p, 6, 11, 8, 3);
             // Drawn second so that it overlaps the lower right part of the first sheet.
             sheet(p, 13, 10, 16, 20);
             textLines(p, 16, 18, 8, 3);
         }},
        {18,  // paste: a clipboard
         [](Painter& p) {
             p.setPen(QPen(kInk, 1));
             p.setBrush(kBrown);
             p.drawRoundedRect(QRectF(4.5, 5.5, 21, 24), 1.5, 1.5);
             box(p, 7, 9, 16, 18, kPaper);
             textLines(p, 9, 13, 12, 4);
             box(p, 10, 3, 10, 5, kLightGrey);
             sheet(p, 17, 15, 13, 15);
         }},
        {19,  // print a film: a printer with a film frame coming out
         [](Painter& p) {
             printer(p, [&] {
                 box(p, 8, 2, 16, 13, kPaper);
                 fillBox(p, 10, 4, 12, 9, kInk);
                 // Film perforation: holes at x = 11, 14, 17 and 20 along the upper and lower edge
                 // of the dark frame.
                 for (int i = 0; i < 4; ++i) {
                     fillBox(p, 11 + i * 3, 5, 1, 1, kPaper);
                     fillBox(p, 11 + i * 3, 11, 1, 1, kPaper);
                 }
                 fillBox(p, 11, 7, 10, 3, kLightBlue);
             });
         }},
        {20,  // show on the screen: a monitor
         [](Painter& p) {
             box(p, 2, 4, 28, 20, kLightGrey);
             box(p, 5, 7, 22, 14, kBlue);
             fillBox(p, 8, 10, 10, 1, kPaper);
             fillBox(p, 8, 13, 14, 1, kLightBlue);
             fillBox(p, 8, 16, 12, 1, kLightBlue);
             fillBox(p, 13, 24, 6, 3, kGrey);
             box(p, 8, 27, 16, 3, kLightGrey);
         }},
        {21,  // table: a grid with a header row
         [](Painter& p) {
             box(p, 3, 5, 26, 23, kPaper);
             fillBox(p, 4, 6, 24, 5, kBlue);
             // The lines stay inside the outline: the box covers 3 to 29 by 5 to 28, which leaves
             // 4 to 28 by 6 to 27.
             for (int y : {15, 19, 23}) fillBox(p, 4, y, 24, 1, kGrey);
             for (int x : {11, 20}) fillBox(p, x, 6, 1, 21, kGrey);
         }},
        {22, [](Painter& p) { curvedArrow(p, true); }},   // undo
        {23, [](Painter& p) { curvedArrow(p, false); }},  // redo
    };
    return all;
}

QImage paint(const std::function<void(Painter&)>& picture, int scale) {
    QImage image(32 * scale, 32 * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be cleared before painting; what a picture
    // leaves free stays transparent.
    image.fill(Qt::transparent);
    Painter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Pictures always draw in 32 x 32 units. At scale 2 a 1-unit line becomes 2 pixels wide, so
    // the large version is drawn afresh and not enlarged from the small one.
    p.scale(scale, scale);
    picture(p);
    // Ends painting before the image is handed back.
    p.end();
    return image;
}

}  // namespace

// Returns 0 when all files are written, 1 at the first file that cannot be saved and 2 for a wrong
// call. Files saved before a failure remain.
int main(int argc, char** argv) {
    // Has to exist before text is painted, since Qt's fonts depend on it. It also removes Qt's own
    // options from argc and argv, so the count is checked afterwards.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: paint_toolbar_bitmaps FOLDER\n");
        return 2;
    }
    QString folder = QString::fromLocal8Bit(argv[1]);
    for (const auto& [id, picture] : pictures()) {
        for (int scale : {1, 2}) {
            QString name =
                QString("%1/bitmap_%2%3.png").arg(folder).arg(id).arg(scale == 2 ? "@2x" : "");
            // The folder must already exist; saving into a missing one fails and ends the run.
            if (!paint(picture, scale).save(name, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
                return 1;
            }
        }
    }
    return 0;
}
