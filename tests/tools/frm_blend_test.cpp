// The blender window: its layout and states when it opens, the two modes,
// the loads into image one and image two and their marks, New, Save, the
// value bar, bad input and what a close keeps.
#include "support/test_pictures.h"
#include "platform/gdi.h"
#include "platform/picturefile.h"
#include "support/expected_errors.h"
#include "tools/blend/frm_blend.h"
#include "tools/fake_main_window.h"
#include "tools/file_purpose.h"
#include "tools/stash/frm_stash.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <sys/stat.h>

namespace {

constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kGreen = qRgb(0, 255, 0);

platform::Colour px(const QImage& img, int x, int y) { return platform::GetPixel(img, x, y); }
// Packs a QRgb with red in the low byte, green in the next and blue in the third, the order px
// returns. For example, kBlue (0, 0, 255) becomes 0xFF0000, so pixel checks compare like with
// like.
platform::Colour bgr(QRgb c) { return platform::Colour(qRed(c) | qGreen(c) << 8 | qBlue(c) << 16); }

// Builds on ToolsTest, so every test starts with no window loaded. w() goes through frmBlend(), so
// the first call after freshProgram gives a newly opened blender.
class BlendTest : public ToolsTest {
protected:
    FrmBlend& w() { return frmBlend(); }
    // Puts the picture on the fake clipboard and chooses Edit's paste item. The tests show the
    // first paste filling image one and the next filling image two.
    void paste(const QImage& img)
    {
        services.clipboard = img;
        w().mPaste.choose();
    }
    // The marks and buttons that say what has been loaded.
    struct Marks {
        bool imageOneLoaded, ld2Visible, goEnabled;
        QString path1, path2;
    };
    // Checks all five marks at once, so each load step in a test is a single line.
    void expectMarks(const Marks& m)
    {
        EXPECT_EQ(w().ImageOneLoaded, m.imageOneLoaded);
        EXPECT_EQ(w().mLd2.Visible(), m.ld2Visible);
        EXPECT_EQ(w().cGo.Enabled(), m.goEnabled);
        EXPECT_EQ(w().lPath1.Caption(), m.path1);
        EXPECT_EQ(w().lPath2.Caption(), m.path2);
    }
    // Lists the Names of a menu's child items in their order, to compare against the designed
    // menu.
    static QStringList names(const platform::MenuItem& menu)
    {
        QStringList out;
        for (const platform::MenuItem* m : menu.items())
            out << m->Name();
        return out;
    }
};

} // namespace

TEST_F(BlendTest, OpensWithItsDesignedLayoutAndStates)
{
    // Both the key colour and the lasting BlueScreenMode field are set before the blender opens,
    // to show that opening resets them.
    main.keyColor = 0x123456;
    blendFields().BlueScreenMode = true;
    FrmBlend& b = w();
    EXPECT_EQ(b.Caption(), QStringLiteral(" Brindlewick Image Blender"));
    EXPECT_EQ(b.Width(), 13950);
    EXPECT_EQ(b.Height(), 9840);
    EXPECT_FALSE(b.BlueScreenMode);
    EXPECT_FALSE(b.ImageOneLoaded);
    EXPECT_EQ(b.EraserColor, 0u);
    EXPECT_EQ(main.keyColor, 0u) << "opening the blender makes the key colour black";
    EXPECT_TRUE(services.messages.empty());

    struct Place {
        platform::Control* c;
        double left, top, width, height;
        bool visible;
    };
    // pT1 and pT2 are checked against their own size, so for them only position and visibility
    // count. lHelp's 2730 comes from 2775 twips at 15 twips a pixel: 185 pixels, cut to 14 whole
    // lines of 13 pixels, which is 182 pixels.
    const Place places[] = {
        {&b.pMain, 1680, 0, 12015, 9000, true},   {&b.pTemp, 1680, 0, 12015, 9000, false},
        {&b.fCont, 120, 0, 1455, 9015, true},     {&b.iPre1, 120, 120, 1215, 855, false},
        {&b.lPic1, 120, 1020, 1215, 375, true},   {&b.iPre2, 120, 1440, 1215, 855, false},
        {&b.lPic2, 120, 2340, 1215, 375, false},  {&b.vVal, 120, 2880, 375, 375, true},
        {&b.lVal, 555, 3000, 375, 255, true},     {&b.lValB, 0, 2760, 615, 615, true},
        {&b.cGo, 960, 2880, 375, 375, true},      {&b.fRase, 0, 3480, 1455, 2775, false},
        // The hint line: its designed 2775 twips cut to whole lines of 13 pixels.
        {&b.lHelp, 0, 6240, 1455, 2730, true},    {&b.fX, 1940, 240, 3495, 6255, false},
        {&b.pT1, 0, 0, b.pT1.Width(), b.pT1.Height(), false},
        {&b.pT2, 0, 0, b.pT2.Width(), b.pT2.Height(), false},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.c->Name().toStdString());
        EXPECT_EQ(p.c->Left(), p.left);
        EXPECT_EQ(p.c->Top(), p.top);
        EXPECT_EQ(p.c->Width(), p.width);
        EXPECT_EQ(p.c->Height(), p.height);
        EXPECT_EQ(p.c->Visible(), p.visible);
    }
    // The value's text keeps clear of the bar on its left and the run button
    // on its right, four pixels from the bar.
    EXPECT_EQ(b.lVal.Left() - (b.vVal.Left() + b.vVal.Width()), 60);
    // Sixty twips is four pixels at 15 twips a pixel. The second check keeps the label's right
    // edge short of cGo.
    EXPECT_LT(b.lVal.Left() + b.lVal.Width(), b.cGo.Left());
    EXPECT_EQ(b.fStruct.Left(), 240);
    EXPECT_EQ(b.fStruct.Top(), 240);
    EXPECT_FALSE(b.fStruct.Visible());
    EXPECT_FALSE(b.lPath1.Visible());
    EXPECT_FALSE(b.lPath2.Visible());
    EXPECT_FALSE(b.DShp.Visible());

    struct Box {
        platform::PictureBox* box;
        platform::Colour back;
        int scale;
    };
    // Only the stage, pMain, works in twips; the other boxes work in pixels. All of them start
    // borderless and without a picture.
    for (const Box& x : {Box{&b.pMain, 0x000000, platform::PictureBox::Twips},
                         Box{&b.pT1, 0x404040, platform::PictureBox::Pixels},
                         Box{&b.pT2, 0x808080, platform::PictureBox::Pixels},
                         Box{&b.pTemp, 0xE0E0E0, platform::PictureBox::Pixels},
                         Box{&b.pUn, 0xFFFFFF, platform::PictureBox::Pixels}}) {
        SCOPED_TRACE(x.box->Name().toStdString());
        EXPECT_EQ(x.box->BackColor(), x.back);
        EXPECT_EQ(x.box->ScaleMode(), x.scale);
        EXPECT_EQ(x.box->BorderStyle(), 0);
        EXPECT_TRUE(x.box->Picture().isNull());
    }

    // Min is above Max, so the range runs from 90 down to 10. It starts at 50 and moves in steps
    // of 10.
    EXPECT_EQ(b.vVal.Min(), 90);
    EXPECT_EQ(b.vVal.Max(), 10);
    EXPECT_EQ(b.vVal.Value(), 50);
    EXPECT_EQ(b.vVal.SmallChange(), 10);
    EXPECT_EQ(b.vVal.LargeChange(), 10);
    EXPECT_TRUE(b.lVal.Caption().isEmpty());
    EXPECT_FALSE(b.cGo.Enabled());
    EXPECT_EQ(b.cGo.ToolTipText(), QStringLiteral("Click to Execute"));
    EXPECT_EQ(b.lHelp.Caption(), QStringLiteral("Instant Help..."));
    EXPECT_EQ(b.lHelp.ForeColor(), 0x000000u);
    EXPECT_TRUE(b.lPic1.Caption().isEmpty());
    EXPECT_TRUE(b.lPic2.Caption().isEmpty());

    QStringList bar;
    for (QAction* a : b.menuBar()->actions())
        bar << a->text();
    EXPECT_EQ(bar, (QStringList{"Mode", "File", "Edit", "Canvas", "Instructions"}));
    EXPECT_EQ(names(b.mMode), (QStringList{"mBlend", "mBlue"}));
    EXPECT_EQ(names(b.mFile), (QStringList{"mLd1", "mLd2", "mLdGarvoth", "mNew", "mSave"}));
    EXPECT_EQ(names(b.mEd), (QStringList{"mCopyClip", "mPaste"}));
    // Until something is loaded, the second load, New and Save stay hidden; only the first load,
    // the canvas load, the two modes and Paste are offered.
    for (platform::MenuItem* m : {&b.mLd2, &b.mNew, &b.mSave})
        EXPECT_FALSE(m->Visible()) << m->Name().toStdString();
    for (platform::MenuItem* m : {&b.mLd1, &b.mLdGarvoth, &b.mBlend, &b.mBlue, &b.mPaste})
        EXPECT_TRUE(m->Visible()) << m->Name().toStdString();

    // The instructions text is pinned by its start, a middle phrase, its end and its exact length
    // of 1713. Any edit to it fails here.
    const QString text = b.Label1.Caption();
    EXPECT_TRUE(text.startsWith(QStringLiteral("First, select either Blend Pix or BlueScreen Mode - Load first")));
    EXPECT_TRUE(text.contains(QStringLiteral("everything except the  that part of the image - The eraser")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("just click the Save menu item - Click this caption to close instructions")));
    EXPECT_EQ(text.size(), 1713);
}

TEST_F(BlendTest, AScreenNarrowerThanTheWindowIsWarnedAndGetsTheSmallStage)
{
    // An 800 by 600 screen is narrower than the window's 13950 twips. Opening should give one
    // message, then the small stage.
    services.screen = QSize(800, 600);
    FrmBlend& b = w();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages.at(0).first, QStringLiteral("Optimize Display..."));
    EXPECT_EQ(services.messages.at(0).second, QStringLiteral("1024x768 Screen Resolution is recommended"));
    EXPECT_EQ(b.pMain.Width(), 9615);
    EXPECT_EQ(b.pMain.Height(), 7200);
    // The blend result takes the stage's size after the preset.
    EXPECT_EQ(b.pTemp.Width(), 9615);
    // The small stage is 9615 by 7200 twips, which is 641 by 480 pixels at 15 twips a pixel. The
    // full stage of 12015 by 9000 twips is 801 by 600 pixels.
    EXPECT_EQ(b.pTemp.Height(), 7200);
}

TEST_F(BlendTest, EachLoadFillsTheWholeStageWithoutKeepingProportions)
{
    FrmBlend& b = w();
    // After m64 is chosen, each load is stretched to 641 by 480 pixels, the size of the small
    // stage.
    b.m64.choose();
    // Left half red, right half blue.
    QImage src = filled(100, 50, kRed);
    // Repaints columns 50 to 99 blue, leaving the left half red.
    for (int y = 0; y < 50; ++y)
        for (int x = 50; x < 100; ++x)
            reinterpret_cast<QRgb*>(src.scanLine(y))[x] = kBlue;
    for (const char* which : {"one", "two"}) {
        SCOPED_TRACE(which);
        paste(src);
        platform::PictureBox& image = which == std::string("one") ? b.pT1 : b.pT2;
        EXPECT_EQ(image.Picture().size(), QSize(641, 480));
        EXPECT_EQ(b.pMain.Picture().size(), QSize(641, 480));
        // The 100 by 50 source grows to 641 by 480: 6.41 times across and 9.6 times down, so its
        // proportions are not kept. Column 300 lies left of the middle at about 320 and stays red;
        // column 340 lies right of it and is blue.
        for (auto [x, y, c] : {std::tuple{0, 0, kRed}, std::tuple{300, 479, kRed}, std::tuple{340, 0, kBlue},
                               std::tuple{640, 479, kBlue}})
            EXPECT_EQ(px(image.Picture(), x, y), bgr(c)) << x << "," << y;
        EXPECT_EQ(image.Picture(), b.pMain.Picture());
        // The source is kept as it came, and as the thumbnail.
        EXPECT_EQ(b.DShp.Width(), b.pMain.Width());
        // The DShp outline follows the stage's size after every load.
        EXPECT_EQ(b.DShp.Height(), b.pMain.Height());
    }
    // The hidden pTemp1 and pTemp2 boxes and both thumbnails keep the source unstretched, at 100
    // by 50.
    EXPECT_EQ(b.pTemp1.Picture(), src);
    EXPECT_EQ(b.pTemp2.Picture(), src);
    EXPECT_EQ(b.iPre1.Picture(), src);
    EXPECT_EQ(b.iPre2.Picture(), src);
}

TEST_F(BlendTest, EachSourceNamesTheImageItGoesInto)
{
    QTemporaryDir dir;
    // The panel case needs a real file, so a 6 by 4 green bitmap is saved in a temporary folder.
    platform::SavePicture(filled(6, 4, kGreen), QDir(dir.path()).filePath(QStringLiteral("a.bmp")));
    struct Case {
        const char* name;
        std::function<void()> load;
        QString one, two; // what lPic1/lPic2 say
        bool pathIsFile;
    };
    // Each case has its own way of loading the same green picture, the name lPic1 and lPic2 should
    // show, and whether the path labels hold a file path or just the name.
    const Case cases[] = {
        {"paste", [this] { paste(filled(6, 4, kGreen)); }, "Clipboard Image 1", "Clipboard Image 2", false},
        {"canvas",
         [this] {
             main.canvas = filled(6, 4, kGreen);
             w().mLdGarvoth.choose();
         },
         "Image1: Brindlewick", "Image2: Brindlewick", false},
        {"panel",
         [this, &dir] {
             w().mLd1.choose();
             w().Dir1.setPath(dir.path());
             for (int i = 0; i < w().File1.ListCount(); ++i)
                 if (w().File1.List(i) == QStringLiteral("a.bmp"))
                     w().File1.setListIndex(i);
             w().fStruct.setVisible(true);
             w().cKay.press();
         },
         "a.bmp", "a.bmp", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins with no window loaded and the lasting fields reset, so no mark carries
        // over from the case before.
        freshProgram();
        main.calls.clear();
        FrmBlend& b = w();
        c.load();
        EXPECT_EQ(b.lPic1.Caption(), c.one);
        EXPECT_TRUE(b.lPic1.Visible());
        EXPECT_FALSE(b.lPic2.Visible());
        EXPECT_TRUE(b.ImageOneLoaded);
        EXPECT_TRUE(b.lPath2.Caption().isEmpty());
        // The panel's second load uses mLd2 and presses OK again. It relies on the folder and
        // selection still being set from the first load.
        if (c.name == std::string("panel")) {
            b.mLd2.choose();
            b.cKay.press();
        } else {
            c.load();
        }
        EXPECT_EQ(b.lPic2.Caption(), c.two);
        EXPECT_TRUE(b.lPic2.Visible());
        EXPECT_TRUE(b.iPre2.Visible());
        // For a file the path labels hold a full path that ends in a.bmp. For the clipboard and
        // the canvas they repeat the displayed name.
        for (const QString& path : {b.lPath1.Caption(), b.lPath2.Caption()}) {
            if (c.pathIsFile) {
                EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("a.bmp"));
            }
        }
        if (!c.pathIsFile) {
            EXPECT_EQ(b.lPath1.Caption(), c.one);
            EXPECT_EQ(b.lPath2.Caption(), c.two);
        }
        EXPECT_FALSE(b.fX.Visible());
        EXPECT_FALSE(b.fStruct.Visible());
        EXPECT_EQ(px(b.pT2.Picture(), 0, 0), bgr(kGreen));
        // The canvas is loaded twice here, and CommitCanvas is expected once per load.
        if (c.name == std::string("canvas")) {
            EXPECT_EQ(main.calls.count(QStringLiteral("CommitCanvas")), 2) << "the canvas is committed before each load";
        }
    }
}

TEST_F(BlendTest, LoadMarksAndButtonsThroughLoadsANewAndTheModeCommands)
{
    struct Case {
        const char* name;
        std::function<void(FrmBlend&)> restart;
        bool blueScreen;
    };
    // All three commands clear what was loaded. Only New keeps the second load, New and Save on
    // show; the mode commands hide them and choose a mode.
    const Case cases[] = {
        {"New", [](FrmBlend& b) { b.mNew.choose(); }, false},
        {"Blend Pix", [](FrmBlend& b) { b.mBlend.choose(); }, false},
        {"BlueScreen", [](FrmBlend& b) { b.mBlue.choose(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshProgram();
        FrmBlend& b = w();
        expectMarks({false, false, false, "", ""});
        paste(filled(4, 4, kRed));
        expectMarks({true, true, false, "Clipboard Image 1", ""});
        paste(filled(4, 4, kBlue));
        expectMarks({true, true, true, "Clipboard Image 1", "Clipboard Image 2"});
        // A finished blend stands in front of the stage; "New" is offered.
        b.pTemp.setPicture(filled(4, 4, kGreen));
        b.pTemp.setVisible(true);
        b.mNew.setVisible(true);
        b.mSave.setVisible(true);

        // Runs the restart after a result has been faked: pTemp shows a green picture in front of
        // the stage, with New and Save visible.
        c.restart(b);
        // After New, mLd2 stays visible even though nothing is loaded. After either mode command
        // it is hidden.
        expectMarks({false, c.name == std::string("New"), false, "", ""});
        EXPECT_FALSE(b.pTemp.Visible());
        EXPECT_TRUE(b.pMain.Visible());
        EXPECT_EQ(b.BlueScreenMode, c.blueScreen);
        EXPECT_EQ(b.mNew.Visible(), c.name == std::string("New"));
        EXPECT_EQ(b.mSave.Visible(), c.name == std::string("New"));
        EXPECT_EQ(b.fRase.Visible(), c.blueScreen);

        // The next load is image one again and gives nothing to run.
        paste(filled(4, 4, kGreen));
        // Whatever came before, the first load after a restart goes into image one.
        EXPECT_EQ(b.lPic1.Caption(), QStringLiteral("Clipboard Image 1"));
        EXPECT_TRUE(b.lPic2.Caption().isEmpty());
        expectMarks({true, true, false, "Clipboard Image 1", ""});
        // In BlueScreen mode image one is shown in pT1 for editing. In Blend Pix it stays hidden
        // behind the stage.
        EXPECT_EQ(b.pT1.Visible(), c.blueScreen);
    }
}

TEST_F(BlendTest, ALoadBringsThePictureInFrontOfAShownResult)
{
    FrmBlend& b = w();
    paste(filled(4, 4, kRed));
    paste(filled(4, 4, kBlue));
    b.pTemp.setPicture(filled(4, 4, kGreen));
    b.pTemp.setVisible(true);
    // Opens the load panel, then hides it without pressing OK, so the paste below meets a blender
    // with an open-then-closed panel and a shown result.
    b.mLd1.choose();
    b.fX.setVisible(false);
    paste(filled(4, 4, qRgb(9, 9, 9)));
    EXPECT_FALSE(b.pTemp.Visible());
    // The grey 9, 9, 9 reads the same in either colour order, so no bgr is needed.
    EXPECT_EQ(px(b.pMain.Picture(), 0, 0), 0x090909u);
}

// In BlueScreen mode each load shows its own box and hides the other, and the stage keeps no
// picture.
TEST_F(BlendTest, BlueScreenShowsImageOneThenImageTwoForEditingOverAnEmptyStage)
{
    FrmBlend& b = w();
    b.mBlue.choose();
    paste(filled(4, 4, kRed));
    EXPECT_TRUE(b.pT1.Visible());
    EXPECT_FALSE(b.pT2.Visible());
    EXPECT_EQ(px(b.pT1.Picture(), 0, 0), bgr(kRed));
    paste(filled(4, 4, kBlue));
    EXPECT_TRUE(b.pT2.Visible());
    EXPECT_FALSE(b.pT1.Visible());
    EXPECT_TRUE(b.pMain.Picture().isNull());
    EXPECT_EQ(px(b.pT2.Picture(), 0, 0), bgr(kBlue));
    EXPECT_EQ(px(b.pT1.Picture(), 0, 0), bgr(kRed));
    EXPECT_FALSE(b.cGo.Enabled()) << "the first release of the eraser enables it";
}

// A hard-edged picture stretched four times over keeps its colours exact for
// the overlay: no in-between colour along an edge, so nothing of the key
// colour is left round the shape that is kept.
TEST_F(BlendTest, TheOverlayOfAStretchedHardEdgedPictureLeavesNoRimOfTheKeyColour)
{
    // Navy is image one, yellow is the key colour of image two, and green is the shape kept from
    // image two.
    const QRgb ground = qRgb(0, 0, 128), key = qRgb(255, 255, 0), shape = qRgb(0, 160, 0);
    QImage two = filled(200, 150, key);
    {
        // QPainter draws without antialiasing unless asked to, and the pen is off. Every pixel of
        // image two is therefore exactly the key or the shape.
        QPainter p(&two);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(shape));
        p.drawEllipse(QRect(40, 30, 90, 70));
        p.drawPolygon(QPolygon({QPoint(150, 10), QPoint(190, 140), QPoint(120, 120)}));
    }
    FrmBlend& b = w();
    b.mBlue.choose();
    paste(filled(200, 150, ground));
    paste(two);
    ASSERT_TRUE(b.pT2.Visible());
    // The main window's key colour is given in the platform's order, and it is set after the
    // loads.
    main.keyColor = bgr(key);
    // Calls the run handler directly, because cGo is still disabled at this point.
    b.cGo_Click();

    // The overlay fills the full stage, 801 by 600 pixels, which is about four times image two's
    // 200 by 150.
    const QImage out = b.pT1.Image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(out.size(), QSize(801, 600));
    int shapePixels = 0, other = 0;
    for (int y = 0; y < out.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(out.constScanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Forces alpha to full so that only the colour channels are compared.
            const QRgb c = row[x] | 0xFF000000u;
            shapePixels += c == shape;
            other += c != shape && c != ground;
        }
    }
    // The ellipse covers about 3.14 × 45 × 35, roughly 4950 pixels, and the triangle 4150,
    // together about 9100. Times 16 for the stretch, that is some 145000, well over the 80000
    // required.
    EXPECT_EQ(other, 0) << "pixels neither image one's nor the shape's";
    // The shape, four times over: a few thousand pixels at least.
    EXPECT_GT(shapePixels, 4 * 4 * 5000);
    // The key-coloured pixel beside the ellipse's left edge lets image one through.
    EXPECT_EQ(px(out, 4 * 40 - 1, 4 * 65), bgr(ground));
    // At row 260, the scaled middle of the ellipse, its left edge falls at column 160. Column 159
    // is key colour and must show navy; column 164 lies inside the shape.
    EXPECT_EQ(px(out, 4 * 40 + 4, 4 * 65), bgr(shape));
}

TEST_F(BlendTest, TheValueLabelAndRangeFollowTheMode)
{
    FrmBlend& b = w();
    struct Step {
        const char* name;
        std::function<void()> act;
        QString label;
        int max, min, value, large, small;
    };
    // Struct order is label, max, min, value, large, small. Blend Pix chosen first leaves the
    // label empty. BlueScreen switches to a range of 240 down to 2 in steps of 1 with a bare
    // number. A second Blend Pix puts back 90 to 10 and shows the value as a percent.
    const Step steps[] = {
        {"Blend Pix first", [&] { b.mBlend.choose(); }, "", 10, 90, 50, 10, 10},
        {"BlueScreen", [&] { b.mBlue.choose(); }, "2", 2, 240, 2, 1, 1},
        {"an arrow", [&] { b.vVal.setValue(3); }, "3", 2, 240, 3, 1, 1},
        {"Blend Pix again", [&] { b.mBlend.choose(); }, "50%", 10, 90, 50, 10, 10},
        {"an arrow", [&] { b.vVal.setValue(60); }, "60%", 10, 90, 60, 10, 10},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(b.lVal.Caption(), s.label);
        EXPECT_EQ(b.vVal.Max(), s.max);
        EXPECT_EQ(b.vVal.Min(), s.min);
        EXPECT_EQ(b.vVal.Value(), s.value);
        EXPECT_EQ(b.vVal.LargeChange(), s.large);
        EXPECT_EQ(b.vVal.SmallChange(), s.small);
    }
}

TEST_F(BlendTest, ResetEmptiesEveryPictureAndShowsTheStage)
{
    FrmBlend& b = w();
    // Every picture box is filled and shown, except pMain, which is hidden, so the reset has to
    // both empty the boxes and bring the stage back.
    for (platform::PictureBox* box : {&b.pT1, &b.pT2, &b.pTemp, &b.pTemp1, &b.pTemp2, &b.pUn, &b.pMain}) {
        box->setPicture(filled(3, 3, kRed));
        box->setVisible(true);
    }
    b.pMain.setVisible(false);
    for (platform::ImageBox* i : {&b.iPre1, &b.iPre2}) {
        i->setPicture(filled(3, 3, kRed));
        i->setVisible(true);
    }
    b.lPic1.setCaption(QStringLiteral("x"));
    b.lPic2.setCaption(QStringLiteral("y"));
    b.lPic2.setVisible(true);
    b.fStruct.setVisible(true);
    b.fX.setVisible(true);
    // After the reset, every box is empty, pT1, pT2 and pTemp are hidden, the stage is shown, and
    // the thumbnails, names and both panels are cleared.
    b.ResetBlender();
    for (platform::PictureBox* box : {&b.pT1, &b.pT2, &b.pTemp, &b.pTemp1, &b.pTemp2, &b.pUn, &b.pMain})
        EXPECT_TRUE(box->Picture().isNull()) << box->Name().toStdString();
    for (platform::PictureBox* box : {&b.pT1, &b.pT2, &b.pTemp})
        EXPECT_FALSE(box->Visible()) << box->Name().toStdString();
    EXPECT_TRUE(b.pMain.Visible());
    for (platform::ImageBox* i : {&b.iPre1, &b.iPre2}) {
        EXPECT_TRUE(i->Picture().isNull());
        EXPECT_FALSE(i->Visible());
    }
    EXPECT_TRUE(b.lPic1.Caption().isEmpty());
    EXPECT_TRUE(b.lPic2.Caption().isEmpty());
    // lPic2 was made visible above and stays so; only its caption is cleared.
    EXPECT_TRUE(b.lPic2.Visible()) << "the names keep their visibility";
    EXPECT_FALSE(b.fStruct.Visible());
    EXPECT_FALSE(b.fX.Visible());
}

TEST_F(BlendTest, SaveCommitsTheModesResultAndAsksForAFileByPurpose)
{
    struct Case {
        bool blueScreen;
        QString purpose;
    };
    // Blend Pix saves pTemp and BlueScreen saves pT1, and each asks the main window for a file
    // under its own purpose.
    for (const Case& c : {Case{false, file_purpose::kSaveBlendedImage}, Case{true, file_purpose::kSaveBlueScreenImage}}) {
        SCOPED_TRACE(c.blueScreen);
        main.calls.clear();
        FrmBlend& b = w();
        c.blueScreen ? b.mBlue.choose() : b.mBlend.choose();
        platform::PictureBox& result = c.blueScreen ? b.pT1 : b.pTemp;
        result.setPicture(filled(3, 3, kRed));
        // The pixel is drawn on the box rather than on the picture. The check below shows the save
        // reads back what was drawn.
        platform::SetPixel(result, 1, 1, 0x00FF00);
        b.fX.setVisible(true);
        b.fStruct.setVisible(true);
        b.mSave_Click();
        EXPECT_EQ(px(result.Picture(), 1, 1), 0x00FF00u) << "what is drawn is what is saved";
        // Exactly two calls reach the main window, in this order: the dialog with its purpose,
        // then a width of 5760 twips.
        EXPECT_EQ(main.calls, (QStringList{"ShowFileDialog " + c.purpose, "setFileDialogWidth 5760"}));
        EXPECT_FALSE(b.fX.Visible());
        EXPECT_FALSE(b.fStruct.Visible());
    }
}

TEST_F(BlendTest, ClosingKeepsThePictureLastSeen)
{
    // Image one red, image two blue; a blend result green.
    struct Case {
        const char* name;
        bool blueScreen;
        std::function<void(FrmBlend&)> after;
        platform::Colour kept;
    };
    // Image one is red and image two blue. With no result shown, Blend Pix keeps image two, while
    // BlueScreen, editing image two, keeps image one. A shown result or overlay keeps the green
    // picture.
    const Case cases[] = {
        {"blend shown", false,
         [](FrmBlend& b) {
             b.pTemp.setPicture(filled(4, 4, kGreen));
             b.pTemp.setVisible(true);
         },
         bgr(kGreen)},
        {"blend pix, no result", false, {}, bgr(kBlue)},
        {"image two being edited", true, {}, bgr(kRed)},
        {"overlay shown", true,
         [](FrmBlend& b) {
             b.pT2.setVisible(false);
             b.pT1.setPicture(filled(4, 4, kGreen));
             b.pT1.setVisible(true);
         },
         bgr(kGreen)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshProgram();
        FrmBlend& b = w();
        if (c.blueScreen)
            b.mBlue.choose();
        paste(filled(4, 4, kRed));
        paste(filled(4, 4, kBlue));
        if (c.after)
            c.after(b);
        // Closing through the window's close box hands the picture last seen to the stash window's
        // pTrans.
        b.window()->close();
        ASSERT_FALSE(frmStash().pTrans.Picture().isNull());
        EXPECT_EQ(px(frmStash().pTrans.Picture(), 0, 0), c.kept);
        // w() opens a new blender, whose stage starts with the kept picture.
        EXPECT_EQ(px(w().pMain.Picture(), 0, 0), c.kept) << "and it comes back at the next opening";
    }
}

TEST_F(BlendTest, ABadLoadSaysSoAndLosesNothing)
{
    QTemporaryDir dir;
    const QString goodPath = QDir(dir.path()).filePath(QStringLiteral("good.bmp"));
    platform::SavePicture(filled(40, 30, kGreen), goodPath);
    QByteArray good;
    {
        QFile f(goodPath);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        good = f.readAll();
    }
    // Only the first 54 bytes are kept, the BMP file and info headers. The 32-bit fields at
    // offsets 18 and 22 hold width and height, and both become 100000, so the file claims a huge
    // picture with no pixel data behind it.
    QByteArray huge = good.left(54);
    const qint32 side = 100000;
    std::memcpy(huge.data() + 18, &side, 4);
    std::memcpy(huge.data() + 22, &side, 4);

    struct Bad {
        const char* name;
        QByteArray bytes;
        std::function<void(const QString&)> afterListing; // what becomes of the file once listed
    };
    // Some files have bad bytes. The last three are written whole, then, once listed, become a
    // missing file, a folder or a named pipe.
    const Bad files[] = {
        {"empty.bmp", QByteArray(), {}},
        {"truncated.bmp", good.left(good.size() / 3), {}},
        {"text.bmp", QByteArray("this is not a picture\n"), {}},
        {"huge.bmp", huge, {}},
        {"missing.bmp", good, [](const QString& p) { QFile::remove(p); }},
        {"folder.bmp", good,
         [](const QString& p) {
             QFile::remove(p);
             QDir().mkdir(p);
         }},
        {"pipe.bmp", good,
         [](const QString& p) {
             QFile::remove(p);
             ::mkfifo(p.toLocal8Bit().constData(), 0600);
         }},
    };
    struct Case {
        std::string name;
        std::function<void()> load;
        QString hint;
    };
    // The clipboard and the canvas each give their own hint. Every file case gives a "Could not
    // load" hint that names the file.
    std::vector<Case> cases = {
        {"empty clipboard", [this] { paste(QImage()); }, "The clipboard holds no picture"},
        {"canvas without a picture",
         [this] {
             main.canvas = QImage();
             w().mLdGarvoth.choose();
         },
         "The canvas holds no picture"},
    };
    for (const Bad& f : files) {
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(f.name));
        // Each file case writes its bytes, opens the second-load panel on the folder and selects
        // the file. The ASSERT stops the case if the file is not listed.
        cases.push_back({f.name,
                         [this, &f, path, &dir] {
                             {
                                 QFile out(path);
                                 ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                                 out.write(f.bytes);
                             }
                             w().mLd2.choose();
                             w().Dir1.setPath(dir.path());
                             for (int i = 0; i < w().File1.ListCount(); ++i)
                                 if (w().File1.List(i) == QString::fromLatin1(f.name))
                                     w().File1.setListIndex(i);
                             ASSERT_GE(w().File1.ListIndex(), 0);
                             // This runs after selection, so the list still names the file while
                             // the load meets what it has become.
                             if (f.afterListing)
                                 f.afterListing(path);
                             w().cKay.press();
                         },
                         "Could not load " + QString::fromLatin1(f.name) + ": not a readable picture"});
    }
    // One trapped error is expected for each bad file. The clipboard and canvas cases add none.
    expectTrappedErrors(int(std::size(files)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshProgram();
        FrmBlend& b = w();
        // Image one is loaded first, so each failing load is a load of image two.
        paste(filled(4, 4, kRed));
        const QImage stage = b.pMain.Picture();
        c.load();
        EXPECT_EQ(b.lHelp.Caption(), c.hint);
        // A failed load changes nothing: the stage and image one stay the same, image two stays
        // empty, its marks stay blank, and the second load is still offered.
        EXPECT_EQ(b.pMain.Picture(), stage);
        EXPECT_EQ(b.pT1.Picture(), stage);
        EXPECT_TRUE(b.pT2.Picture().isNull());
        EXPECT_TRUE(b.pTemp2.Picture().isNull());
        EXPECT_FALSE(b.iPre2.Visible());
        EXPECT_TRUE(b.lPic2.Caption().isEmpty());
        EXPECT_EQ(b.lPath1.Caption(), QStringLiteral("Clipboard Image 1"));
        EXPECT_TRUE(b.lPath2.Caption().isEmpty());
        EXPECT_TRUE(b.mLd2.Visible());
        EXPECT_FALSE(b.cGo.Enabled());
    }
}

TEST_F(BlendTest, ThePanelsOkWithNoFileSelectedDoesNothing)
{
    QTemporaryDir dir;
    FrmBlend& b = w();
    b.mLd1.choose();
    b.Dir1.setPath(dir.path());
    // The empty temporary folder lists no file, so nothing is selected when OK is pressed.
    ASSERT_LT(b.File1.ListIndex(), 0);
    b.cKay.press();
    // With no file selected, OK leaves the panel open, loads nothing, and keeps the default hint.
    EXPECT_TRUE(b.fX.Visible());
    EXPECT_FALSE(b.ImageOneLoaded);
    EXPECT_FALSE(b.iPre1.Visible());
    EXPECT_TRUE(b.lPath1.Caption().isEmpty());
    EXPECT_EQ(b.lHelp.Caption(), QStringLiteral("Instant Help..."));
}
