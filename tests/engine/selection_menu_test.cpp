/*
 * Checks the Selection menu commands against a 4 x 4 picture of sixteen different colours, drawn
 * on a 640 x 480 canvas and lifted into pSpire by liftSource. Every check compares whole images or
 * single pixels against that picture, mapped through transformed() for flips. The tests check that
 * commands do nothing when no selection waits, and leave a waiting selection framed without a new
 * undo snapshot. They also cover tiling into the canvas image, invert and mirror alone and
 * combined, the effect on a waiting paste, copying to the clipboard, and saving through the file
 * dialog.
 */
#include "app/frm_file.h"
#include "platform/picturefile.h"
#include "support/canvas_fixture.h"

#include <QTemporaryDir>
#include <functional>

using namespace ModGarvoth;
using platform::Colour;

namespace {
constexpr Colour kBlack = 0x000000, kRed = 0x0000FF;

// Sixteen colours, none of them twice: the picture differs from its mirror
// images and from its turns.
QImage asymmetric()
{
    QImage img(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y) {
        // Format_RGB32 stores 32 bits per pixel, so each scan line can be read as QRgb values.
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < 4; ++x)
            row[x] = platform::toPixel(platform::RGB(30 + 60 * x, 30 + 60 * y, 10 + 15 * (4 * y + x)));
    }
    return img;
}

Colour pixelOf(const QImage& img, int x, int y) { return platform::GetPixel(img, x, y); }

// Select Rectangle on a 640 x 480 canvas with the asymmetric picture drawn at
// (10, 20) pixels, where the selection is lifted from.
struct SelectionMenuTest : CanvasTest {
    static constexpr int kAtX = 10, kAtY = 20;
    const QImage source = asymmetric();
    FrmCanvas& c = start();
    FrmCanvas& start()
    {
        FrmCanvas& w = f();
        // Choosing m64x48 gives a 640 x 480 canvas, as the tile test asserts.
        w.m64x48.choose();
        w.mSelRect.choose();
        return w;
    }

    void drawSource()
    {
        // tw turns pixels into twips; commit makes the drawing part of the committed Picture().
        c.PicPaint.PaintPicture(source, tw(kAtX), tw(kAtY));
        c.PicPaint.commit();
    }

    // The one place that makes a selection wait. It leaves pSpire as a
    // release in Select and Clear does: after the press's snapshot, placed
    // and sized as the area, the area's pixels in its image but not yet
    // committed, shown under the thick blinking frame, Copy disabled.
    void liftSource()
    {
        drawSource();
        // The undo level is saved with the source already on the canvas, before the lift.
        c.SaveUndo();
        const QRect area(kAtX, kAtY, source.width(), source.height());
        // Clearing the picture keeps pSpire's Picture() null, which is how the tests tell that the
        // selection is uncommitted.
        c.pSpire.setPicture(QImage());
        c.pSpire.Move(tw(area.x()), tw(area.y()), tw(area.width()), tw(area.height()));
        // The area is copied from the committed picture, so its pixels equal the source.
        c.pSpire.PaintPicture(c.PicPaint.Picture().copy(area), 0, 0);
        c.DrawShape.Move(c.pSpire.Left(), c.pSpire.Top(), c.pSpire.Width(), c.pSpire.Height());
        // The 3-wide border together with tTemp is the blinking frame of a waiting selection.
        c.DrawShape.setBorderWidth(3);
        c.DrawShape.setVisible(true);
        c.tTemp.setEnabled(true);
        c.pSpire.setVisible(true);
        c.mCopy.setEnabled(false);
    }

    // The selection as it shows now, pixel by pixel.
    QImage selection() const { return c.pSpire.Image().convertToFormat(QImage::Format_RGB32); }
};

// The whole picture, with every pixel taken from the source through `from`.
QImage transformed(const QImage& source, const std::function<QPoint(int, int)>& from)
{
    QImage out(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QPoint s = from(x, y);
            // The output pixel at (x, y) is the source pixel at from(x, y).
            row[x] = reinterpret_cast<const QRgb*>(source.constScanLine(s.y()))[s.x()];
        }
    }
    return out;
}
} // namespace

TEST_F(SelectionMenuTest, TheSelectionMenuListsItsItemsInOrder)
{
    QStringList captions;
    for (platform::MenuItem* item : c.mSel.items())
        captions << item->Caption();
    // The captions are expected exactly as the menu spells them, "Tranparency" included.
    EXPECT_EQ(captions, (QStringList{"Select Rectangle", "Select and Copy", "Select and Clear", "Select for Tranparency",
                                     "Save Selection", "Invert Selection", "Mirror Selection", "Tile Selection",
                                     "Copy Selection to Clipboard"}));
    captions.clear();
    for (platform::MenuItem* item : c.mTile.items())
        captions << item->Caption();
    EXPECT_EQ(captions, (QStringList{"2x2", "4x4", "6x6", "8x8"}));
}

TEST_F(SelectionMenuTest, WithNoSelectionWaitingEveryCommandDoesNothing)
{
    // A selection that was lifted and then cancelled: its picture is still
    // there, but nothing waits.
    liftSource();
    // Hiding pSpire cancels the selection while its picture stays.
    c.pSpire.setVisible(false);
    const QImage canvas = c.PicPaint.Image(), lifted = selection();
    // A red clipboard image, together with a clear count of zero, shows that nothing touched the
    // clipboard.
    fake.clipboard = QImage(2, 2, QImage::Format_RGB32);
    fake.clipboard.fill(platform::toPixel(kRed));
    for (platform::MenuItem* item : {&c.m22, &c.m44, &c.m66, &c.m88, &c.mIvSel, &c.mMirSel, &c.mCpySel, &c.mSaveSel}) {
        const std::string name = item->Caption().toStdString();
        item->choose();
        EXPECT_EQ(c.PicPaint.Image(), canvas) << name;
        EXPECT_EQ(selection(), lifted) << name;
        EXPECT_TRUE(c.pSpire.Picture().isNull()) << name << ": not even committed";
        EXPECT_EQ(fake.clipboardClears, 0) << name;
        EXPECT_EQ(pixelOf(fake.clipboard, 1, 1), kRed) << name;
        // Through short-circuit evaluation, frmFile() is reached only when loaded() is already
        // true.
        EXPECT_FALSE(frmFileSlot().loaded() && frmFile().Visible()) << name << ": no file dialog";
    }
}

TEST_F(SelectionMenuTest, EveryCommandLeavesTheSelectionWaitingUnderItsFrameWithoutASnapshot)
{
    liftSource();
    // Something on the canvas that the undo level does not hold, so that a
    // snapshot would show.
    c.PicPaint.Line(tw(300), tw(300), tw(310), tw(300), kRed);
    const QImage undo = c.PicUndo.Image();
    const double left = c.pSpire.Left(), top = c.pSpire.Top(), width = c.pSpire.Width(), height = c.pSpire.Height();
    for (platform::MenuItem* item : {&c.m22, &c.m44, &c.m66, &c.m88, &c.mIvSel, &c.mMirSel, &c.mCpySel, &c.mSaveSel}) {
        const std::string name = item->Caption().toStdString();
        item->choose();
        EXPECT_TRUE(c.pSpire.Visible()) << name;
        EXPECT_EQ(QRectF(c.pSpire.Left(), c.pSpire.Top(), c.pSpire.Width(), c.pSpire.Height()),
                  QRectF(left, top, width, height))
            << name;
        EXPECT_TRUE(c.DrawShape.Visible()) << name;
        EXPECT_EQ(QRectF(c.DrawShape.Left(), c.DrawShape.Top(), c.DrawShape.Width(), c.DrawShape.Height()),
                  QRectF(left, top, width, height))
            << name;
        EXPECT_EQ(c.DrawShape.BorderWidth(), 3) << name;
        EXPECT_TRUE(c.tTemp.Enabled()) << name << ": the frame keeps blinking";
        EXPECT_EQ(PaintMode, SelectRectangle) << name;
        // An unchanged undo image means no command saved a snapshot.
        EXPECT_EQ(c.PicUndo.Image(), undo) << name;
        EXPECT_FALSE(c.mCopy.Enabled()) << name;
    }
}

TEST_F(SelectionMenuTest, TilesScaleTheWholeSelectionIntoEveryCellOfTheCanvasImage)
{
    struct Case {
        platform::MenuItem* item;
        int n;
        platform::MenuItem* preset;
        QSize canvas;
    };
    // Canvases that the grid divides into whole pixels, each cell a whole
    // multiple of the 4 x 4 selection.
    const Case cases[] = {
        {&c.m22, 2, &c.m64x48, {640, 480}},
        {&c.m44, 4, &c.m64x48, {640, 480}},
        {&c.m66, 6, &c.m768, {768, 480}},
        {&c.m88, 8, &c.m64x48, {640, 480}},
    };
    for (const Case& k : cases) {
        const std::string name = k.item->Caption().toStdString();
        k.preset->choose();
        c.mSelRect.choose();
        // Clearing the canvas keeps tiles from the previous case from passing this one's checks.
        c.PicPaint.setPicture(QImage()); // no tiles left from the case before
        ASSERT_EQ(QSize(c.PicPaint.pixelWidth(), c.PicPaint.pixelHeight()), k.canvas) << name;
        liftSource();
        k.item->choose();
        // For 4x4 on 640 x 480: cw = 160 and ch = 120, and imPrev is sized to one such cell.
        const int cw = k.canvas.width() / k.n, ch = k.canvas.height() / k.n;
        EXPECT_EQ(c.imPrev.Width(), tw(cw)) << name << ": one cell";
        EXPECT_EQ(c.imPrev.Height(), tw(ch)) << name;
        EXPECT_FALSE(c.imPrev.Visible()) << name;
        // Each cell shows the whole selection, its four corners at the cell's corners.
        for (int i = 0; i < k.n; ++i)
            for (int j = 0; j < k.n; ++j) {
                const int x0 = j * cw, y0 = i * ch, x1 = x0 + cw - 1, y1 = y0 + ch - 1;
                const std::string cell = name + " cell " + std::to_string(i) + "," + std::to_string(j);
                EXPECT_EQ(px(c.PicPaint, x0, y0), pixelOf(source, 0, 0)) << cell;
                EXPECT_EQ(px(c.PicPaint, x1, y0), pixelOf(source, 3, 0)) << cell;
                EXPECT_EQ(px(c.PicPaint, x0, y1), pixelOf(source, 0, 3)) << cell;
                EXPECT_EQ(px(c.PicPaint, x1, y1), pixelOf(source, 3, 3)) << cell;
                // One selection pixel covers cw / 4 canvas pixels.
                EXPECT_EQ(px(c.PicPaint, x0 + cw / 4, y0 + ch / 4), pixelOf(source, 1, 1)) << cell;
                // In a 160 x 120 cell, each selection pixel covers 40 x 30 canvas pixels. (x0 +
                // 40, y0 + 30) is the first pixel of source (1, 1), and one pixel less is still
                // source (0, 0).
                EXPECT_EQ(px(c.PicPaint, x0 + cw / 4 - 1, y0 + ch / 4 - 1), pixelOf(source, 0, 0)) << cell;
            }
        // Only the image: the committed canvas still has the picture and
        // the black around it.
        EXPECT_EQ(pixelOf(c.PicPaint.Picture(), kAtX, kAtY), pixelOf(source, 0, 0)) << name;
        EXPECT_EQ(pixelOf(c.PicPaint.Picture(), k.canvas.width() - 1, k.canvas.height() - 1), kBlack) << name;
    }
}

TEST_F(SelectionMenuTest, InvertAndMirrorTurnTheSelectionPixelForPixel)
{
    using Op = platform::MenuItem FrmCanvas::*;
    const auto same = [](int x, int y) { return QPoint(x, y); };
    // Invert flips top to bottom: output row y comes from source row 3 - y.
    const auto upsideDown = [](int x, int y) { return QPoint(x, 3 - y); };
    const auto leftToRight = [](int x, int y) { return QPoint(3 - x, y); };
    const auto turned = [](int x, int y) { return QPoint(3 - x, 3 - y); };
    struct Case {
        const char* name;
        std::vector<Op> ops;
        std::function<QPoint(int, int)> from;
    };
    const Case cases[] = {
        {"invert", {&FrmCanvas::mIvSel}, upsideDown},
        {"mirror", {&FrmCanvas::mMirSel}, leftToRight},
        {"invert twice", {&FrmCanvas::mIvSel, &FrmCanvas::mIvSel}, same},
        {"mirror twice", {&FrmCanvas::mMirSel, &FrmCanvas::mMirSel}, same},
        {"invert then mirror", {&FrmCanvas::mIvSel, &FrmCanvas::mMirSel}, turned},
        {"mirror then invert", {&FrmCanvas::mMirSel, &FrmCanvas::mIvSel}, turned},
    };
    for (const Case& k : cases) {
        // Each case lifts afresh from the drawn source, so the flips of earlier cases do not carry
        // over.
        liftSource();
        for (Op op : k.ops)
            (c.*op).choose();
        EXPECT_EQ(selection(), transformed(source, k.from)) << k.name;
    }
}

TEST_F(SelectionMenuTest, FlippingLeavesAWaitingPasteWithItsOwnPicture)
{
    liftSource();
    QImage pasted(6, 5, QImage::Format_RGB32);
    pasted.fill(platform::toPixel(kRed));
    // The lone green pixel at (5, 4) would move if a flip reached the paste.
    reinterpret_cast<QRgb*>(pasted.scanLine(4))[5] = platform::toPixel(0x00FF00);
    fake.clipboard = pasted;
    c.PasteFromClipboard();
    ASSERT_TRUE(c.pTemp.Visible());
    const QRectF place(c.pTemp.Left(), c.pTemp.Top(), c.pTemp.Width(), c.pTemp.Height());

    c.mIvSel.choose();
    c.mMirSel.choose();
    EXPECT_TRUE(c.pTemp.Visible());
    EXPECT_EQ(QRectF(c.pTemp.Left(), c.pTemp.Top(), c.pTemp.Width(), c.pTemp.Height()), place);
    EXPECT_EQ(c.pTemp.Picture().convertToFormat(QImage::Format_RGB32), pasted);
    EXPECT_EQ(c.pTemp.Image().convertToFormat(QImage::Format_RGB32), pasted);
    EXPECT_EQ(PaintMode, PasteImage);
    // Although the mode is PasteImage, the flips still turn the selection.
    EXPECT_EQ(selection(), transformed(source, [](int x, int y) { return QPoint(3 - x, 3 - y); }))
        << "the selection is turned all the same";
}

TEST_F(SelectionMenuTest, CopySelectionPutsWhatTheSelectionShowsOnTheClipboardEvenUncommitted)
{
    liftSource();
    ASSERT_TRUE(c.pSpire.Picture().isNull()) << "the lift left the selection uncommitted";
    c.mCpySel.choose();
    // The clipboard gets what the selection shows, even though Picture() is still null.
    EXPECT_EQ(fake.clipboard.convertToFormat(QImage::Format_RGB32), source);
    EXPECT_EQ(fake.clipboardClears, 1);
    EXPECT_TRUE(fake.messages.empty());

    c.mMirSel.choose();
    c.mCpySel.choose();
    EXPECT_EQ(fake.clipboard.convertToFormat(QImage::Format_RGB32),
              transformed(source, [](int x, int y) { return QPoint(3 - x, y); }))
        << "a flip is copied as it shows";
}

TEST_F(SelectionMenuTest, SaveSelectionOpensTheDialogForTheSelectionUnlessTheDialogIsOpen)
{
    liftSource();
    c.mnuSave_Click();
    frmFile().setWidth(7000);
    c.mSaveSel.choose();
    // The dialog already open from mnuSave_Click keeps its caption and its width of 7000.
    EXPECT_EQ(frmFile().Caption(), file_purpose::kSaveImage) << "an open dialog keeps its purpose";
    EXPECT_EQ(frmFile().Width(), 7000);
    frmFile().CmdCancel_Click();

    c.mMirSel.choose();
    c.mSaveSel.choose();
    FrmFile& d = frmFile();
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(d.Caption(), file_purpose::kSaveSelection);
    // The command sets the dialog's width when it opens it.
    EXPECT_EQ(d.Width(), 5760);
    EXPECT_TRUE(c.pSpire.Visible()) << "the selection keeps floating while the dialog is open";

    QTemporaryDir dir;
    d.Dir1.setPath(dir.path());
    d.TxtFile.setText(QStringLiteral("part"));
    d.cmdOK.press();
    // Typing "part" into the dialog and pressing OK writes part.bmp, which holds the mirrored
    // selection as it shows.
    EXPECT_EQ(platform::LoadPicture(dir.filePath(QStringLiteral("part.bmp"))).convertToFormat(QImage::Format_RGB32),
              transformed(source, [](int x, int y) { return QPoint(3 - x, y); }));
}
