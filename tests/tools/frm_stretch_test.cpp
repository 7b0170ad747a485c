// The stretcher: its design, the layout pass with its size caption and the
// stretch from the source as loaded, every load, the crop drag and its
// blinking band, the saves, the close, and loads that fail.
#include "support/test_pictures.h"
#include "platform/gdi.h"
#include "platform/picturefile.h"
#include "support/expected_errors.h"
#include "support/picture_files.h"
#include "tools/fake_main_window.h"
#include "tools/file_purpose.h"
#include "tools/stretch/frm_stretch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every constant carries an alpha of FF, to match at(), which forces that byte.
constexpr QRgb kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;
const QString kReady = QStringLiteral("Selection Ready To Be Saved...");

// Reads the pixel straight from the scanline as a 32-bit QRgb, so the image must use a 32-bit
// format. The top byte is forced to FF so the comparison never depends on it.
QRgb at(const QImage& img, int x, int y) { return reinterpret_cast<const QRgb*>(img.constScanLine(y))[x] | 0xFF000000u; }

// Four 2 x 2 quadrants: red, green over blue, white.
QImage quadrants()
{
    // The sharp edges at x = 2 and y = 2 show whether one axis's stretch leaks into the other.
    QImage img(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            reinterpret_cast<QRgb*>(img.scanLine(y))[x] = y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite);
    return img;
}

// The source stretched smoothly over a picture of this size, as a direct pass.
QImage direct(const QImage& source, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(0xFF000000u);
    platform::StretchSmooth(img, source, QRect(0, 0, w, h));
    return img;
}

class StretchTest : public ToolsTest {
protected:
    FrmStretch& w() { return frmStretch(); }
    // The window sized so the picture area is this many pixels.
    void area(int wPx, int hPx)
    {
        w().setWidth(wPx * 15 + 360);
        w().setHeight(hPx * 15 + 720);
    }
    void paste(const QImage& img)
    {
        services.clipboard = img;
        w().mClip_Click();
    }
    // A left drag on the picture area, in pixels.
    void drag(int x0, int y0, int x1, int y1)
    {
        constexpr float k = 15;
        w().pLO_MouseDown(1, 0, x0 * k, y0 * k);
        w().pLO_MouseMove(1, 0, (x0 + x1) / 2.0f * k, (y0 + y1) / 2.0f * k);
        w().pLO_MouseMove(1, 0, x1 * k, y1 * k);
        w().pLO_MouseUp(1, 0, x1 * k, y1 * k);
    }
    // Paths inside the fixture's temporary folder, which QTemporaryDir removes when the fixture is
    // destroyed.
    QString file(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile f(file(name));
        // EXPECT rather than ASSERT: gtest's ASSERT macros can only be used in functions returning
        // void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return file(name);
    }
    QTemporaryDir dir;
};

} // namespace

// Checks the stretcher as it stands after a load: size, instruction text, colours, the hidden
// helpers, the idle 200 ms timer and the menu.
TEST_F(StretchTest, OpensWithItsDesignedControlsAndMenus)
{
    FrmStretch& s = w();
    EXPECT_EQ(s.Caption(), QStringLiteral(" Brindlewick Image Stretcher"));
    EXPECT_EQ(s.Width(), 4725);
    // The height is the 4140 design height plus the caption and menu-bar heights from
    // platform::Form.
    EXPECT_EQ(s.Height(), 4140 + platform::Form::kCaptionTwips + platform::Form::kMenuBarTwips);
    EXPECT_EQ(s.StartUpPosition(), platform::StartUpPosition::CenterScreen);
    EXPECT_EQ(s.lInst.Caption(), QStringLiteral("Load image with Explorer or drag file into window\r\n"
                                                "Resize window to stretch image, then click SAVE\r\n"
                                                "Click and drag on stretched imaged to crop and save a selection "
                                                "(Click to close)"));
    EXPECT_EQ(s.pLO.Left(), 120);
    EXPECT_EQ(s.pLO.Top(), 0);
    EXPECT_EQ(s.pLO.BackColor(), 0x000000u);
    EXPECT_EQ(s.pTemp.BackColor(), 0x404040u);
    EXPECT_EQ(s.pT1.BackColor(), 0x808080u);
    EXPECT_EQ(s.shLO.BorderColor(), 0x808080u);
    EXPECT_EQ(s.shLO.BorderWidth(), 7);
    EXPECT_EQ(s.DShp.BorderColor(), 0xFFFFFFu);
    // The list names its element type, because the controls are of different types and a bare
    // braced list could not deduce one.
    for (platform::Control* c : std::initializer_list<platform::Control*>{&s.pTemp, &s.pT1, &s.DShp, &s.DrawShape,
                                                                           &s.lDrive, &s.lDir})
        EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    EXPECT_EQ(s.tSel.Interval(), 200);
    EXPECT_FALSE(s.tSel.Enabled());
    struct Item {
        platform::MenuItem* item;
        const char* caption;
        bool shown;
    };
    // Both saves start hidden; the later tests show each appearing only once there is a stretch or
    // a crop.
    const Item items[] = {
        {&s.mFile, "File", true},           {&s.mLoad, "Load Image", true},
        {&s.mStash, "Load Stash", true},    {&s.mLdGarvoth, "Load Brindlewick", true},
        {&s.mSave, "Save Image", false},    {&s.mSaveSel, "Save Selection", false},
        {&s.mEd, "Edit", true},             {&s.mCopyClip, "Copy", true},
        {&s.mClip, "Paste", true},          {&s.mInst, "Instructions", true},
    };
    for (const Item& i : items) {
        EXPECT_EQ(i.item->Caption(), QString::fromLatin1(i.caption));
        EXPECT_EQ(i.item->Visible(), i.shown) << i.caption;
    }
}

// The caption is the area divided by 15. For example, 4485 / 15 = 299 and 4492.5 / 15 = 299.5 with
// no trailing zeros, while 4370 / 15 prints as 291.33334.
TEST_F(StretchTest, TheSizeCaptionIsTheAreaInPixelsInShortestForm)
{
    struct Case {
        double w, h;
        const char* caption;
    };
    const Case cases[] = {
        {4485, 3465, " 299 x 231"},
        {4492.5, 3465, " 299.5 x 231"},
        {4370, 15, " 291.33334 x 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stretchSizeCaption(c.w, c.h), QString::fromLatin1(c.caption)) << c.w;

    // Through the window: an area of 4485 x 3465 twips.
    paste(quadrants());
    // The outer size minus 360 x 720 leaves a 4485 x 3465 area. The outline shLO sits at 240, 120
    // and is 120 smaller each way: 4365 x 3345.
    w().setWidth(4485 + 360);
    w().setHeight(3465 + 720);
    EXPECT_EQ(w().Caption(), QStringLiteral(" 299 x 231"));
    EXPECT_EQ(w().pLO.Width(), 4485);
    EXPECT_EQ(w().pLO.Height(), 3465);
    EXPECT_EQ(w().pLO.Picture().size(), QSize(299, 231));
    EXPECT_EQ(w().DrawShape.Width(), 4485);
    EXPECT_EQ(w().DrawShape.Height(), 3465);
    EXPECT_EQ(w().pTemp.Width(), 4485);
    EXPECT_EQ(w().pTemp.Height(), 3465);
    EXPECT_EQ(w().shLO.Left(), 240);
    EXPECT_EQ(w().shLO.Top(), 120);
    EXPECT_EQ(w().shLO.Width(), 4365);
    EXPECT_EQ(w().shLO.Height(), 3345);
    EXPECT_EQ(w().pLO.ToolTipText(), QStringLiteral("Click and drag to crop and save a selection"));
    EXPECT_TRUE(w().mSave.Visible());
}

// Stretching 4 x 4 to 40 x 30 keeps the picture's corners pure. The sampled points stay away from
// the centre lines, where smoothing blends the colours.
TEST_F(StretchTest, ThePassStretchesEachAxisOnItsOwnOverTheWholeArea)
{
    paste(quadrants());
    area(40, 30);
    const QImage& p = w().pLO.Picture();
    ASSERT_EQ(p.size(), QSize(40, 30));
    struct Point {
        int x, y;
        QRgb colour;
    };
    const Point points[] = {{0, 0, kRed},     {5, 5, kRed},    {39, 0, kGreen}, {35, 5, kGreen},
                            {0, 29, kBlue},   {5, 25, kBlue},  {39, 29, kWhite}, {35, 25, kWhite}};
    for (const Point& pt : points)
        EXPECT_EQ(at(p, pt.x, pt.y), pt.colour) << pt.x << "," << pt.y;
    EXPECT_TRUE(samePixels(p, direct(quadrants(), 40, 30)));
}

// Going 70 x 50, then 3 x 2, then 70 x 50 again: if the pass stretched from pLO instead of the
// source, the detail lost at 3 x 2 would show in the last result.
TEST_F(StretchTest, SmallThenLargeAgainStretchesFromTheSourceNotFromAStretch)
{
    const QImage source = pattern(40, 30);
    paste(source);
    area(70, 50);
    const QImage first = w().pLO.Picture();
    area(3, 2);
    ASSERT_EQ(w().pLO.Picture().size(), QSize(3, 2));
    EXPECT_EQ(w().Caption(), QStringLiteral(" 3 x 2"));
    // At 3 x 2 the area is 45 x 30 units, less than the outline's 120-unit inset, so the outline
    // gets width 0.
    EXPECT_EQ(w().shLO.Width(), 0) << "too small for the outline";
    area(70, 50);
    EXPECT_TRUE(samePixels(w().pLO.Picture(), direct(source, 70, 50)));
    EXPECT_TRUE(samePixels(w().pLO.Picture(), first));
    EXPECT_TRUE(samePixels(w().pTemp.Picture(), source)) << "the source stays as loaded";
}

// A drag first makes a 6 x 6 crop. Each Move is too small for the area in width (300 - 360), in
// height (700 - 720) or both. The pass clears the caption and the crop band but keeps the stretch
// and the crop.
TEST_F(StretchTest, AWindowTooSmallForTheAreaEndsThePassWithAnEmptyCaption)
{
    paste(quadrants());
    area(40, 30);
    drag(2, 2, 8, 8);
    ASSERT_EQ(w().Caption(), kReady);
    const QImage before = w().pLO.Picture();
    struct Case {
        double width, height;
    };
    const Case cases[] = {{300, 4000}, {4000, 700}, {0, 0}};
    for (const Case& c : cases) {
        w().Move(w().Left(), w().Top(), c.width, c.height);
        EXPECT_EQ(w().Caption(), QString()) << c.width << " x " << c.height;
        EXPECT_FALSE(w().DShp.Visible());
        EXPECT_FALSE(w().tSel.Enabled());
        EXPECT_FALSE(w().mSaveSel.Visible());
        EXPECT_TRUE(samePixels(w().pLO.Picture(), before));
        EXPECT_EQ(w().pT1.Picture().size(), QSize(6, 6)) << "the crop stays";
    }
}

// The first Show lays the window out.
TEST_F(StretchTest, APassWithoutASourcePaintsNothingOffersNoSaveAndKeepsTheTitle)
{
    // The first showing lays the window out: with nothing loaded, the
    // window's name stays in its caption, not an empty one.
    const QString title = QStringLiteral(" Brindlewick Image Stretcher");
    w().Show();
    EXPECT_EQ(w().Caption(), title);
    area(40, 30);
    EXPECT_EQ(w().Caption(), title);
    EXPECT_FALSE(w().mSave.Visible());
    // With no source, pLO is either empty or black at the area's centre pixel.
    EXPECT_TRUE(w().pLO.Picture().isNull() || at(w().pLO.Image(), 20, 15) == 0xFF000000u);
    drag(2, 2, 8, 8);
    // No source means nothing to crop, so the drag makes no crop.
    EXPECT_TRUE(w().pT1.Picture().isNull()) << "nothing to crop";
    EXPECT_FALSE(w().mSaveSel.Visible());
    EXPECT_EQ(w().Caption(), title);
}

// Five load paths: canvas, paste, stash, drop and file dialog. Each must store the raw source in
// pTemp and stretch it at once to the current area.
TEST_F(StretchTest, EveryLoadIsStretchedAtOnce)
{
    const QString path = file(QStringLiteral("q.bmp"));
    platform::SavePicture(quadrants(), path);
    struct Load {
        const char* name;
        std::function<void()> run;
    };
    const Load loads[] = {
        {"canvas", [this] { main.canvas = quadrants(); w().mLdGarvoth_Click(); }},
        {"paste", [this] { paste(quadrants()); }},
        {"stash", [this] { main.stash = quadrants(); w().mStash_Click(); }},
        {"drop", [this, &path] { w().pLO_OLEDragDrop({path, QStringLiteral("/nowhere")}); }},
        {"file dialog", [this] { w().TakeFilePicture(quadrants()); }},
    };
    for (const Load& l : loads) {
        SCOPED_TRACE(l.name);
        // A fresh window for each case, sized before the load, so the load itself has to run the
        // stretch.
        platform::unloadAllForms();
        area(40, 30);
        l.run();
        EXPECT_TRUE(samePixels(w().pTemp.Picture(), quadrants()));
        EXPECT_FALSE(w().pTemp.Visible()) << "no raw view: the area shows the new stretch";
        EXPECT_TRUE(samePixels(w().pLO.Picture(), direct(quadrants(), 40, 30)));
        EXPECT_EQ(w().Caption(), QStringLiteral(" 40 x 30"));
        EXPECT_TRUE(w().mSave.Visible());
        // Copy and Save take the new stretch.
        w().mCopyClip_Click();
        EXPECT_TRUE(samePixels(services.clipboard, direct(quadrants(), 40, 30)));
    }
    // main.calls gathers calls across all five cases; the canvas load must have asked the main
    // window to commit its canvas.
    EXPECT_TRUE(main.calls.contains(QStringLiteral("CommitCanvas")));
}

// A second load must replace both the first source and its stretch.
TEST_F(StretchTest, ALoadReplacesAnEarlierSourceAndItsStretch)
{
    paste(filled(5, 5, kBlue));
    area(20, 10);
    paste(quadrants());
    EXPECT_TRUE(samePixels(w().pLO.Picture(), direct(quadrants(), 20, 10)));
}

// Load Image makes exactly one call, the dialog request, and changes nothing locally. Closing the
// dialog without a file therefore leaves the stretch and Save in place.
TEST_F(StretchTest, LoadImageOnlyOpensTheDialogAndCancellingLosesNothing)
{
    paste(quadrants());
    area(40, 30);
    const QImage shown = w().pLO.Picture();
    main.calls.clear();
    w().mLoad_Click();
    EXPECT_EQ(main.calls, QStringList{QStringLiteral("ShowFileDialog Load Image To Be Strecthed...")});
    EXPECT_TRUE(samePixels(w().pTemp.Picture(), quadrants()));
    EXPECT_TRUE(samePixels(w().pLO.Picture(), shown));
    EXPECT_TRUE(w().mSave.Visible());
}

// All three drags cover the same 6 x 8 pixel rectangle from different corners. The band sits at 10
// x 15 = 150, 12 x 15 = 180 and is 90 wide, and the crop is the stretched pixels copied unscaled.
TEST_F(StretchTest, TheCropIsAnUnscaledCopyInEitherDragDirection)
{
    paste(pattern(40, 30));
    area(80, 60);
    const QImage stretched = w().pLO.Picture();
    struct Drag {
        int x0, y0, x1, y1;
    };
    const Drag drags[] = {{10, 12, 16, 20}, {16, 20, 10, 12}, {16, 12, 10, 20}};
    for (const Drag& d : drags) {
        drag(d.x0, d.y0, d.x1, d.y1);
        // 90 twips wide: 6 pixels.
        EXPECT_EQ(w().DShp.Width(), 90);
        EXPECT_EQ(w().DShp.Left(), 150);
        EXPECT_EQ(w().DShp.Top(), 180);
        EXPECT_TRUE(samePixels(w().pT1.Picture(), stretched.copy(10, 12, 6, 8))) << d.x0 << "," << d.y0;
        EXPECT_EQ(w().Caption(), kReady);
        EXPECT_TRUE(w().tSel.Enabled());
        EXPECT_TRUE(w().mSaveSel.Visible());
        EXPECT_TRUE(w().DShp.Visible());
    }
    // The next pass brings the size caption back; the crop stays.
    area(80, 61);
    EXPECT_EQ(w().Caption(), QStringLiteral(" 80 x 61"));
    EXPECT_FALSE(w().tSel.Enabled());
    EXPECT_FALSE(w().mSaveSel.Visible());
    EXPECT_FALSE(w().DShp.Visible());
    EXPECT_TRUE(samePixels(w().pT1.Picture(), stretched.copy(10, 12, 6, 8)));
}

// Only button 1 starts or follows a drag.
TEST_F(StretchTest, OnlyTheLeftButtonDrags)
{
    paste(quadrants());
    area(40, 30);
    w().pLO_MouseDown(2, 0, 30, 30);
    w().pLO_MouseMove(2, 0, 300, 300);
    w().pLO_MouseUp(2, 0, 300, 300);
    EXPECT_FALSE(w().DShp.Visible());
    EXPECT_TRUE(w().pT1.Picture().isNull());
    // Left pressed, moved with the right: the band does not follow.
    w().pLO_MouseDown(1, 0, 30, 30);
    w().pLO_MouseMove(2, 0, 300, 300);
    EXPECT_EQ(w().DShp.Width(), 0);
}

// Worked cases on a 40 x 30 area. 35..60 is clipped to 35..40. A drag from 5,4 toward -10,-10
// gives 0..5 by 0..4. -3..50 gives 0..40, and the y range 10..12 gives 2 rows.
TEST_F(StretchTest, ACropBeyondThePictureIsClippedToIt)
{
    paste(pattern(40, 30));
    area(40, 30);
    const QImage stretched = w().pLO.Picture();
    struct Drag {
        int x0, y0, x1, y1;
        QRect kept;
    };
    const Drag drags[] = {
        {35, 25, 60, 50, QRect(35, 25, 5, 5)},
        {5, 4, -10, -10, QRect(0, 0, 5, 4)},
        {-3, 10, 50, 12, QRect(0, 10, 40, 2)},
    };
    for (const Drag& d : drags) {
        drag(d.x0, d.y0, d.x1, d.y1);
        EXPECT_TRUE(samePixels(w().pT1.Picture(), stretched.copy(d.kept))) << d.x0 << "," << d.y0;
        EXPECT_EQ(w().DShp.Left(), d.kept.left() * 15);
        EXPECT_EQ(w().DShp.Width(), d.kept.width() * 15);
    }
}

// Without a crop, a plain click leaves the size caption and takes nothing. With one (2,3 to 8,9
// gives band 30, 45, width 90), a click or a band wholly outside changes nothing.
TEST_F(StretchTest, AClickWithoutADragKeepsThePreviousCrop)
{
    paste(pattern(40, 30));
    area(40, 30);
    // No crop yet: a click takes nothing.
    drag(5, 5, 5, 5);
    EXPECT_TRUE(w().pT1.Picture().isNull());
    EXPECT_FALSE(w().mSaveSel.Visible());
    EXPECT_FALSE(w().DShp.Visible());
    EXPECT_EQ(w().Caption(), QStringLiteral(" 40 x 30"));

    drag(2, 3, 8, 9);
    const QImage crop = w().pT1.Picture();
    // A click, and a band wholly outside the picture: nothing changes.
    for (const QRect& r : {QRect(20, 20, 0, 0), QRect(50, 50, 10, 10)}) {
        // QRect(20, 20, 0, 0) has right() 19, so this drag ends where it began.
        drag(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
        EXPECT_TRUE(samePixels(w().pT1.Picture(), crop));
        EXPECT_EQ(w().Caption(), kReady);
        EXPECT_TRUE(w().tSel.Enabled());
        EXPECT_TRUE(w().mSaveSel.Visible());
        EXPECT_TRUE(w().DShp.Visible());
        EXPECT_EQ(w().DShp.Left(), 30);
        EXPECT_EQ(w().DShp.Top(), 45);
        EXPECT_EQ(w().DShp.Width(), 90);
    }
}

// The timer swaps white and light grey, and leaves any other border colour as it is. The Tick hook
// must reach the same handler.
TEST_F(StretchTest, TheBandBlinksBetweenWhiteAndLightGreyOnly)
{
    struct Case {
        platform::Colour from, to;
    };
    const Case cases[] = {{0xFFFFFF, 0xC0C0C0}, {0xC0C0C0, 0xFFFFFF}, {0x0000FF, 0x0000FF}};
    for (const Case& c : cases) {
        w().DShp.setBorderColor(c.from);
        w().tSel_Timer();
        EXPECT_EQ(w().DShp.BorderColor(), c.to) << std::hex << c.from;
    }
    ASSERT_NE(w().tSel.Tick, nullptr);
    w().DShp.setBorderColor(0xFFFFFF);
    w().tSel.Tick();
    EXPECT_EQ(w().DShp.BorderColor(), 0xC0C0C0u);
}

// Save Image makes two calls, the dialog and its width; Save Selection makes only the dialog call.
// The drag first makes the selection available.
TEST_F(StretchTest, TheSavesOpenTheDialogByPurposeAndOnlySaveImageSetsItsWidth)
{
    paste(quadrants());
    area(40, 30);
    drag(1, 1, 5, 5);
    main.calls.clear();
    w().mSave_Click();
    EXPECT_EQ(main.calls, (QStringList{QStringLiteral("ShowFileDialog Save Strecthed Image As..."),
                                       QStringLiteral("setFileDialogWidth 5760")}));
    main.calls.clear();
    w().mSaveSel_Click();
    EXPECT_EQ(main.calls, QStringList{QStringLiteral("ShowFileDialog Save Cropped Image As...")});
    EXPECT_EQ(file_purpose::kSaveStretchedImage, QStringLiteral("Save Strecthed Image As..."));
    EXPECT_EQ(file_purpose::kSaveCroppedImage, QStringLiteral("Save Cropped Image As..."));
}

// Closing shows the main window, unloads, and leaves the main window's stash alone. The following
// w() loads a new window with no source and the plain title.
TEST_F(StretchTest, ClosingShowsTheMainWindowAndKeepsNothing)
{
    main.stash = filled(2, 2, kBlue);
    paste(quadrants());
    area(40, 30);
    main.Hide();
    w().Form_Unload();
    EXPECT_TRUE(main.visible);
    EXPECT_FALSE(platform::formSlot<FrmStretch>().loaded());
    EXPECT_TRUE(samePixels(main.stash, filled(2, 2, kBlue)));
    EXPECT_TRUE(w().pTemp.Picture().isNull()) << "a new window starts empty";
    EXPECT_EQ(w().Caption(), QStringLiteral(" Brindlewick Image Stretcher"));
}

// Builds every kind of bad drop: missing, a URL, a folder, a pipe, empty, truncated to a third,
// text, an unreadable file unless running as root, and the huge headers. Each must leave the
// source, the stretch and Save unchanged and name the file and reason in the caption.
TEST_F(StretchTest, ABadDropChangesNothingAndSaysWhy)
{
    QByteArray goodBytes;
    {
        platform::SavePicture(filled(40, 30, qRgb(1, 2, 3)), file(QStringLiteral("good.bmp")));
        QFile f(file(QStringLiteral("good.bmp")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        goodBytes = f.readAll();
    }
    QDir().mkdir(file(QStringLiteral("folder.bmp")));
    ::mkfifo(QFile::encodeName(file(QStringLiteral("pipe.bmp"))).constData(), 0600);
    write(QStringLiteral("empty.bmp"), {});
    write(QStringLiteral("truncated.bmp"), goodBytes.left(goodBytes.size() / 3));
    write(QStringLiteral("text.bmp"), "this is not a picture\n");
    write(QStringLiteral("notes.txt"), "plain text\n");
    write(QStringLiteral("locked.bmp"), goodBytes);
    ::chmod(QFile::encodeName(file(QStringLiteral("locked.bmp"))).constData(), 0);
    const bool root = ::geteuid() == 0; // root reads a locked file all the same
    struct Bad {
        QString path;
        QString why;
    };
    std::vector<Bad> bads = {
        {file(QStringLiteral("missing.bmp")), QStringLiteral("Could not load missing.bmp: no such file")},
        {QStringLiteral("http://example.com/x.bmp"), QStringLiteral("Could not load x.bmp: no such file")},
        {file(QStringLiteral("folder.bmp")), QStringLiteral("Could not load folder.bmp: a folder, not a picture")},
        {file(QStringLiteral("pipe.bmp")), QStringLiteral("Could not load pipe.bmp: not a plain file")},
        {file(QStringLiteral("empty.bmp")), QStringLiteral("Could not load empty.bmp: not a readable picture")},
        {file(QStringLiteral("truncated.bmp")), QStringLiteral("Could not load truncated.bmp: not a readable picture")},
        {file(QStringLiteral("text.bmp")), QStringLiteral("Could not load text.bmp: not a readable picture")},
        {file(QStringLiteral("notes.txt")), QStringLiteral("Could not load notes.txt: not a readable picture")},
    };
    if (!root)
        bads.push_back({file(QStringLiteral("locked.bmp")), QStringLiteral("Could not load locked.bmp: not readable")});
    for (const auto& [name, bytes] : picture_files::hugeHeaders())
        bads.push_back({write(name, bytes), QStringLiteral("Could not load ") + name +
                                                QStringLiteral(": not a readable picture")});
    // Counts the cases whose reason ends in "not a readable picture" and passes that count to
    // expectTrappedErrors before any drop is made.
    int trapped = 0;
    for (const Bad& b : bads)
        trapped += b.why.endsWith(QStringLiteral("not a readable picture")) ? 1 : 0;
    expectTrappedErrors(trapped);

    paste(quadrants());
    area(40, 30);
    const QImage shown = w().pLO.Picture();
    for (const Bad& b : bads) {
        SCOPED_TRACE(b.path.toStdString());
        w().pLO_OLEDragDrop({b.path});
        EXPECT_EQ(w().Caption(), b.why);
        EXPECT_TRUE(samePixels(w().pTemp.Picture(), quadrants()));
        EXPECT_TRUE(samePixels(w().pLO.Picture(), shown));
        EXPECT_TRUE(w().mSave.Visible());
    }
    // Nothing dropped: nothing happens.
    w().pLO_OLEDragDrop({});
    EXPECT_TRUE(samePixels(w().pTemp.Picture(), quadrants()));
}

// Clipboard, stash, canvas and file loads with no picture each leave the source and the stretch in
// place and say which source was empty.
TEST_F(StretchTest, EmptyClipboardStashOrCanvasChangesNothingAndSaysSo)
{
    paste(quadrants());
    area(40, 30);
    const QImage shown = w().pLO.Picture();
    struct Case {
        const char* name;
        std::function<void()> run;
        const char* said;
    };
    const Case cases[] = {
        {"clipboard", [this] { paste(QImage()); }, "The clipboard holds no picture"},
        {"stash", [this] { main.stash = QImage(); w().mStash_Click(); }, "The stash holds no picture"},
        {"canvas", [this] { main.canvas = QImage(); w().mLdGarvoth_Click(); },
         "The canvas holds no picture"},
        {"file", [this] { w().TakeFilePicture(QImage()); }, "The file holds no picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
        EXPECT_EQ(w().Caption(), QString::fromLatin1(c.said));
        EXPECT_TRUE(samePixels(w().pTemp.Picture(), quadrants()));
        EXPECT_TRUE(samePixels(w().pLO.Picture(), shown));
        EXPECT_TRUE(w().mSave.Visible());
    }
}
