// Bad input through every way a picture enters the program: each says what
// went wrong where its window says things, and loses nothing.
#include "app/dialog_openers.h"
#include "app/frm_file.h"
#include "platform/label.h"
#include "platform/lists.h"
#include "platform/picturefile.h"
#include "support/canvas_fixture.h"
#include "support/picture_files.h"
#include "tools/file_purpose.h"
#include "tools/blend/frm_blend.h"
#include "tools/blue/frm_blue.h"
#include "tools/stretch/frm_stretch.h"
#include "tools/tile/frm_tile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ModGarvoth;

namespace {

QImage filled(int w, int h, QRgb c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

QByteArray bytesOf(const QImage& picture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.bmp"));
    platform::SavePicture(picture, path);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// What a bad input is: a file put where a listed picture was, a text
// dropped, or an empty clipboard or stash.
enum class Kind { File, Drop, Clipboard, Stash };

struct BadInput {
    const char* name;
    Kind kind;
    QString fileName;                        // File: its name; Drop: the dropped text
    std::function<void(const QString&)> put; // File: turns the listed picture at the path into this input
    QString mention;                         // what the message names
    bool loads = false;                      // not bad after all: the picture is taken
    bool noFile = false;                     // names no regular file to read
};

// Where an entry point says what went wrong.
enum class Says { MessageBox, HintLine, Caption };

struct EntryPoint;

struct BadInputTest : CanvasTest {
    std::unique_ptr<QTemporaryDir> dir;
    QString at(const QString& name) const { return QDir(dir->path()).filePath(name); }

    // A fresh program with a canvas that has something to lose: blue on the
    // canvas, green in the first undo level, red in the second, a file name
    // and a title.
    FrmCanvas& freshCanvas()
    {
        platform::unloadAllForms();
        ResetState();
        fake.messages.clear();
        fake.clipboard = QImage();
        dir = std::make_unique<QTemporaryDir>();
        FrmCanvas& c = f();
        c.mPencil.choose();
        c.PicPaint.Line(0, 0, 0, 0, 0x0000FF);
        c.SaveUndo();
        c.PicPaint.Line(0, 0, 0, 0, 0x00FF00);
        c.SaveUndo();
        c.PicPaint.Line(0, 0, 0, 0, 0xFF0000);
        FilePath = at(QStringLiteral("kept.bmp"));
        UpdateWindowTitle();
        return c;
    }
};

// Every picture, caption and label of a window and its controls.
struct Snapshot {
    std::map<std::string, QImage> pictures;
    std::map<std::string, QString> texts;

    void take(const platform::Form& form)
    {
        const std::string name = form.Name().toStdString();
        texts[name + " caption"] = form.Caption();
        walk(form, name);
    }
    void walk(const platform::Container& parent, const std::string& prefix)
    {
        for (platform::Control* c : parent.children()) {
            const std::string key = prefix + "." + c->Name().toStdString() +
                                    (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "");
            if (auto* box = dynamic_cast<platform::PictureBox*>(c)) {
                pictures[key + " picture"] = box->Picture();
                pictures[key + " image"] = box->Image();
            }
            if (auto* image = dynamic_cast<platform::ImageBox*>(c))
                pictures[key + " picture"] = image->Picture();
            if (auto* label = dynamic_cast<platform::Label*>(c))
                texts[key] = label->Caption();
            if (auto* inner = dynamic_cast<platform::Container*>(c))
                walk(*inner, key);
        }
    }
};

struct EntryPoint {
    const char* name;
    std::set<Kind> takes;
    Says says;
    // Opens the window and gives it a picture of its own; its forms.
    std::function<std::vector<const platform::Form*>(BadInputTest&)> open;
    // Feeds the input: a file entry point lists a good picture at the path,
    // then calls `spoil` and loads; a drop spoils and drops.
    std::function<void(BadInputTest&, const BadInput&, const std::function<void()>& spoil)> feed;
    // The hint line's name or the caption's snapshot key (Says::HintLine, Says::Caption).
    std::string saidKey;
    std::function<QString()> said; // the hint line or caption
    // Refuses a name of no regular file before reading anything.
    bool looksFirst = false;
};

// The run-time errors an input ends its handler in: one where a picture was
// read and could not be taken; none where the input is refused before any
// reading (an empty clipboard or stash, or a name of no regular file where
// the entry point looks first) or is taken after all.
int errorsOf(const EntryPoint& e, const BadInput& in)
{
    if (in.loads || in.kind == Kind::Clipboard || in.kind == Kind::Stash)
        return 0;
    return in.noFile && e.looksFirst ? 0 : 1;
}

int indexOf(const platform::FileListBox& list, const QString& name)
{
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == name)
            return i;
    return -1;
}

// Lists the folder in a panel with the row's pattern and selects the file.
void selectIn(platform::ExplorerPanel& x, BadInputTest& t, const QString& name)
{
    x.ShowPanel();
    x.Dir1.setPath(t.dir->path());
    x.File1.setPattern(QStringLiteral("*.") + QFileInfo(name).suffix());
    x.File1.setListIndex(indexOf(x.File1, name));
    ASSERT_GE(x.File1.ListIndex(), 0) << name.toStdString();
}

std::vector<const platform::Form*> canvasOnly(BadInputTest&) { return {&frmCanvas()}; }

const std::set<Kind> kFiles{Kind::File}, kDrops{Kind::File, Kind::Drop}, kPaste{Kind::Clipboard},
    kStash{Kind::Stash};

std::vector<EntryPoint> entryPoints()
{
    auto panelLoad = [](platform::ExplorerPanel& (*panel)()) {
        return [panel](BadInputTest& t, const BadInput& in, const std::function<void()>& spoil) {
            selectIn(panel(), t, in.fileName);
            spoil();
            panel().load.press();
        };
    };
    auto withBlue = [](BadInputTest&) -> std::vector<const platform::Form*> {
        frmBlue().pBlu.setPicture(filled(7, 5, qRgb(9, 8, 7)));
        return {&frmCanvas(), &frmBlue()};
    };
    auto withTile = [](BadInputTest&) -> std::vector<const platform::Form*> {
        frmTile().pLO.setPicture(filled(7, 5, qRgb(9, 8, 7)));
        return {&frmCanvas(), &frmTile()};
    };
    auto withBlend = [](BadInputTest&) -> std::vector<const platform::Form*> {
        frmBlend().pTemp1.setPicture(filled(7, 5, qRgb(9, 8, 7)));
        return {&frmCanvas(), &frmBlend()};
    };
    auto withStretch = [](BadInputTest& t) -> std::vector<const platform::Form*> {
        frmStretch().TakeFilePicture(filled(7, 5, qRgb(9, 8, 7)));
        // The file dialog's last folder, which it writes as it goes there.
        frmStretch().lDir.setCaption(t.dir->path());
        return {&frmCanvas(), &frmStretch()};
    };
    auto blueCaption = [] { return frmBlue().Caption(); };
    auto tileHint = [] { return frmTile().lHelp.Caption(); };
    auto blendHint = [] { return frmBlend().lHelp.Caption(); };
    auto stretchCaption = [] { return frmStretch().Caption(); };
    auto none = [] { return QString(); };
    return {
        {"main explorer", kFiles, Says::MessageBox, canvasOnly,
         [](BadInputTest& t, const BadInput& in, const std::function<void()>& spoil) {
             FrmCanvas& c = frmCanvas();
             c.mnuOpen.choose();
             selectIn(c.explorer, t, in.fileName);
             spoil();
             c.cPic.press();
         },
         "", none},
        {"main file dialog", kFiles, Says::MessageBox, withStretch,
         [](BadInputTest& t, const BadInput& in, const std::function<void()>& spoil) {
             frmStretch().mLoad_Click();
             FrmFile& d = frmFile();
             d.Dir1.setPath(t.dir->path());
             d.CmbType.setListIndex(in.fileName.endsWith(QLatin1String(".jpg")) ? 1 : 0);
             d.CmbType_Click();
             d.File1.setListIndex(indexOf(d.File1, in.fileName));
             ASSERT_GE(d.File1.ListIndex(), 0);
             spoil();
             d.cmdOK.press();
         },
         "", none},
        {"main drop", kDrops, Says::MessageBox, canvasOnly,
         [](BadInputTest& t, const BadInput& in, const std::function<void()>& spoil) {
             spoil();
             frmCanvas().PicPaint_OLEDragDrop(
                 {in.kind == Kind::File ? t.at(in.fileName) : in.fileName});
         },
         "", none},
        {"frmBlue panel", kFiles, Says::Caption, withBlue, panelLoad([]() -> platform::ExplorerPanel& { return frmBlue().explorer; }),
         "frmBlue caption", blueCaption},
        {"frmBlue paste", kPaste, Says::Caption, withBlue,
         [](BadInputTest&, const BadInput&, const std::function<void()>& spoil) { spoil(); frmBlue().mPaste_Click(); },
         "frmBlue caption", blueCaption},
        {"frmBlue stash", kStash, Says::Caption, withBlue,
         [](BadInputTest&, const BadInput&, const std::function<void()>&) { frmBlue().mStash_Click(); },
         "frmBlue caption", blueCaption},
        {"frmTile panel", kFiles, Says::HintLine, withTile, panelLoad([]() -> platform::ExplorerPanel& { return frmTile().explorer; }),
         "lHelp", tileHint},
        {"frmTile paste", kPaste, Says::HintLine, withTile,
         [](BadInputTest&, const BadInput&, const std::function<void()>& spoil) { spoil(); frmTile().mPaste_Click(); },
         "lHelp", tileHint},
        {"frmTile stash", kStash, Says::HintLine, withTile,
         [](BadInputTest&, const BadInput&, const std::function<void()>&) { frmTile().mLdStash_Click(); },
         "lHelp", tileHint},
        {"frmBlend panel", kFiles, Says::HintLine, withBlend,
         [](BadInputTest& t, const BadInput& in, const std::function<void()>& spoil) {
             frmBlend().mLd1_Click();
             selectIn(frmBlend().explorer, t, in.fileName);
             spoil();
             frmBlend().explorer.load.press();
         },
         "lHelp", blendHint},
        {"frmBlend paste", kPaste, Says::HintLine, withBlend,
         [](BadInputTest&, const BadInput&, const std::function<void()>& spoil) { spoil(); frmBlend().mPaste_Click(); },
         "lHelp", blendHint},
        {"frmStretch paste", kPaste, Says::Caption, withStretch,
         [](BadInputTest&, const BadInput&, const std::function<void()>& spoil) { spoil(); frmStretch().mClip_Click(); },
         "frmStretch caption", stretchCaption},
        {"frmStretch stash", kStash, Says::Caption, withStretch,
         [](BadInputTest&, const BadInput&, const std::function<void()>&) { frmStretch().mStash_Click(); },
         "frmStretch caption", stretchCaption},
        {"frmStretch drop", kDrops, Says::Caption, withStretch,
         [](BadInputTest& t, const BadInput& in, const std::function<void()>& spoil) {
             spoil();
             frmStretch().pLO_OLEDragDrop({in.kind == Kind::File ? t.at(in.fileName) : in.fileName});
         },
         "frmStretch caption", stretchCaption, true},
    };
}

std::vector<BadInput> badInputs()
{
    namespace pf = picture_files;
    const std::vector<pf::Kind> kinds = pf::kinds();
    auto kind = [&](const char* name) {
        for (const pf::Kind& k : kinds)
            if (k.name == QLatin1String(name))
                return k;
        return pf::Kind{};
    };
    const pf::Kind bmp = kind("info.bmp"), jpg = kind("baseline.jpg");
    auto bytes = [](QByteArray b) { return [b](const QString& p) { writeFile(p, b); }; };
    auto file = [](const char* name, std::function<void(const QString&)> put, bool loads = false, bool noFile = false) {
        return BadInput{name,  Kind::File, QString::fromLatin1(name), std::move(put), QString::fromLatin1(name),
                        loads, noFile};
    };
    return {
        file("missing.bmp", [](const QString& p) { QFile::remove(p); }, false, true),
        file("empty.bmp", bytes(QByteArray())),
        file("cut.bmp", bytes(bmp.cutShort())),
        file("cut.jpg", bytes(jpg.cutShort())),
        // The reader goes by what a file holds, not by its name: these load.
        file("jpeg-named.bmp", bytes(jpg.whole), true),
        file("bmp-named.jpg", bytes(bmp.whole), true),
        file("text.bmp", bytes(QByteArray("this is not a picture\n"))),
        file("huge.bmp", bytes(pf::hugeHeaders().front().second)),
        // Just outside the size limit, and just inside it.
        file("outside.bmp", bytes(pf::Bmp{.width = 8193, .height = 8192, .pixels = QByteArray(64, '\0')}.bytes())),
        file("inside.bmp",
             bytes(pf::Bmp{.width = 32767, .height = 1, .pixels = QByteArray(3 * 32768, '\x40')}.bytes()), true),
        // Run-length codes that run past their row.
        file("damaged.bmp", bytes(pf::Bmp{.bitsPerPixel = 8, .compression = 1, .palette = pf::palette(256),
                                          .pixels = QByteArray("\x09\x01\0\0\0\1", 6)}
                                      .bytes())),
        file("folder.bmp",
             [](const QString& p) {
                 QFile::remove(p);
                 QDir().mkdir(p);
             },
             false, true),
        file("pipe.bmp",
             [](const QString& p) {
                 QFile::remove(p);
                 ::mkfifo(p.toLocal8Bit().constData(), 0600);
             },
             false, true),
        {"a path that does not exist", Kind::Drop, QStringLiteral("/no/such/folder/gone.bmp"), {},
         QStringLiteral("gone.bmp"), false, true},
        {"a web address", Kind::Drop, QStringLiteral("https://example.com/picture.bmp"), {},
         QStringLiteral("picture.bmp"), false, true},
        {"an empty clipboard", Kind::Clipboard, {}, {}, QStringLiteral("clipboard")},
        {"a clipboard picture past the size limit", Kind::Clipboard, {},
         [](const QString&) {
             static_cast<FakeServices&>(platform::services()).clipboard = filled(32768, 1, qRgb(1, 2, 3));
         },
         QStringLiteral("clipboard")},
        {"an empty stash", Kind::Stash, {}, {}, QStringLiteral("stash")},
    };
}

} // namespace

TEST_F(BadInputTest, EveryEntryPointSaysWhatWentWrongAndLosesNothing)
{
    const QByteArray good = bytesOf(filled(5, 4, qRgb(200, 100, 50)));
    for (const EntryPoint& e : entryPoints()) {
        for (const BadInput& in : badInputs()) {
            if (!e.takes.count(in.kind))
                continue;
            SCOPED_TRACE(std::string(e.name) + ", " + in.name);
            freshCanvas();
            const std::vector<const platform::Form*> forms = e.open(*this);
            if (in.kind == Kind::File)
                writeFile(at(in.fileName), good);
            const QString hintBefore = e.said();
            Snapshot before;
            for (const platform::Form* form : forms)
                before.take(*form);
            const QString filePath = FilePath;

            const int trappedBefore = platform::trappedErrorCount();
            e.feed(*this, in, [&] {
                if (in.put)
                    in.put(at(in.fileName));
            });
            EXPECT_EQ(platform::trappedErrorCount() - trappedBefore, errorsOf(e, in));
            expectTrappedErrors(errorsOf(e, in));

            Snapshot after;
            for (const platform::Form* form : forms)
                after.take(*form);
            if (in.loads) {
                EXPECT_TRUE(fake.messages.empty()) << fake.messages.front().second.toStdString();
                EXPECT_NE(before.pictures, after.pictures) << "the picture is taken";
                continue;
            }
            const QString said = e.says == Says::MessageBox
                                     ? (fake.messages.size() == 1 ? fake.messages.front().second : QString())
                                     : e.said();
            EXPECT_TRUE(said.contains(in.mention)) << "said: " << said.toStdString();
            if (e.says != Says::MessageBox) {
                EXPECT_NE(said, hintBefore) << "said anew";
            }
            EXPECT_EQ(FilePath, filePath);
            for (const auto& [key, picture] : before.pictures)
                EXPECT_TRUE(after.pictures[key] == picture) << key;
            for (const auto& [key, text] : before.texts)
                if (key != e.saidKey && !key.ends_with("." + e.saidKey)) {
                    EXPECT_EQ(after.texts[key], text) << key;
                }
        }
    }
}

namespace {
// Writes that cannot be finished: each leaves what was at the name as it was.
// `make` readies the failure around a folder that holds "taken.bmp" and
// returns the folder the dialog saves in, or nothing (with the reason in
// `skip`) where it cannot be made here; `spoil` runs once the dialog points
// there; `undo` after the save.
struct FailedWrite {
    const char* name;
    const char* typed; // the name typed in the dialog
    const char* why;   // the reason the message gives
    std::function<std::optional<QString>(BadInputTest&, QString& skip)> make;
    std::function<void(const QString& folder)> spoil = [](const QString&) {};
    std::function<void(const QString& folder)> undo = [](const QString&) {};
    bool folderGone = false;
    const char* filler = nullptr; // a file the failure itself left there
};

// Runs a failure's undo however the checks end.
struct Undo {
    std::function<void()> f;
    ~Undo() { f(); }
};

// Files larger than this cannot be written while it holds.
struct FileSizeLimit {
    static bool set(rlim_t bytes)
    {
        ::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the program
        getrlimit(RLIMIT_FSIZE, &saved());
        rlimit l = saved();
        l.rlim_cur = bytes;
        return setrlimit(RLIMIT_FSIZE, &l) == 0;
    }
    static void restore() { setrlimit(RLIMIT_FSIZE, &saved()); }
    static rlimit& saved()
    {
        static rlimit r;
        return r;
    }
};

// A small disk of its own, mounted inside the test's folder: where the test
// may mount (as the superuser), a disk can really be full or read-only.
std::optional<QString> smallDisk(BadInputTest& t, const QByteArray& kept, QString& skip)
{
    const QString folder = t.at(QStringLiteral("disk"));
    QDir().mkpath(folder);
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0) {
        skip = QStringLiteral("cannot mount a small disk here: ") + QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    writeFile(QDir(folder).filePath(QStringLiteral("taken.bmp")), kept);
    return folder;
}
// A file that not even the superuser may change, where the disk allows it
// (the flags of <linux/fs.h>, which clashes with <sys/mount.h>).
void setImmutable(const QString& path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return;
    constexpr unsigned long kGetFlags = _IOR('f', 1, long), kSetFlags = _IOW('f', 2, long);
    constexpr int kImmutable = 0x10;
    int flags = 0;
    if (::ioctl(fd, kGetFlags, &flags) == 0) {
        flags = on ? flags | kImmutable : flags & ~kImmutable;
        ::ioctl(fd, kSetFlags, &flags);
    }
    ::close(fd);
}
void unmount(const QString& folder) { ::umount2(QFile::encodeName(folder).constData(), MNT_DETACH); }

const QByteArray kKept("what was there");
} // namespace

TEST_F(BadInputTest, EverySaveThatCannotBeWrittenSaysWhyAndKeepsTheFileThatWasThere)
{
    auto here = [](BadInputTest& t) { return std::optional<QString>(t.dir->path()); };
    const FailedWrite failures[] = {
        {"a name that is a folder", "taken.bmp", "That name is a folder.",
         [here](BadInputTest& t, QString&) {
             QFile::remove(t.at(QStringLiteral("taken.bmp")));
             QDir().mkdir(t.at(QStringLiteral("taken.bmp")));
             return here(t);
         }},
        {"a file larger than the disk takes", "taken", "The disk is full.",
         [here](BadInputTest& t, QString& skip) {
             if (!FileSizeLimit::set(64)) {
                 skip = QStringLiteral("cannot limit the file size");
                 return std::optional<QString>();
             }
             return here(t);
         },
         [](const QString&) {}, [](const QString&) { FileSizeLimit::restore(); }},
        {"a full disk", "taken", "The disk is full.",
         [](BadInputTest& t, QString& skip) {
             std::optional<QString> folder = smallDisk(t, kKept, skip);
             if (folder) { // fill it to the last byte
                 QFile filler(QDir(*folder).filePath(QStringLiteral("filler")));
                 filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
                 const QByteArray block(4096, 'x');
                 while (filler.write(block) > 0) {
                 }
             }
             return folder;
         },
         [](const QString&) {}, unmount, false, "filler"},
        {"a folder that is not writable", "taken", "There is no permission to write in that folder.",
         [here](BadInputTest& t, QString& skip) {
             QFile(t.dir->path()).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
             // The superuser writes anywhere: then the read-only disk below stands in.
             QFile probe(t.at(QStringLiteral("probe")));
             if (probe.open(QIODevice::WriteOnly)) {
                 probe.remove();
                 QFile(t.dir->path()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                 skip = QStringLiteral("the superuser may write in any folder");
                 return std::optional<QString>();
             }
             return here(t);
         },
         [](const QString&) {},
         [](const QString& folder) {
             QFile(folder).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
         }},
        {"a read-only disk", "taken", "There is no permission to write in that folder.",
         [](BadInputTest& t, QString& skip) {
             std::optional<QString> folder = smallDisk(t, kKept, skip);
             if (folder)
                 ::mount(nullptr, QFile::encodeName(*folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
             return folder;
         },
         [](const QString&) {}, unmount},
        {"a file where a folder of the path was", "taken", "A part of the folder's path is a file, not a folder.",
         [](BadInputTest& t, QString&) {
             const QString folder = t.at(QStringLiteral("part/inner"));
             QDir().mkpath(folder);
             return std::optional<QString>(folder);
         },
         [](const QString& folder) {
             const QString part = QFileInfo(folder).absolutePath();
             QDir(part).removeRecursively();
             writeFile(part, QByteArray("a file"));
         },
         [](const QString& folder) { QFile::remove(QFileInfo(folder).absolutePath()); }, true},
        {"a read-only file in a writable folder", "taken", "The file is read-only.",
         [here](BadInputTest& t, QString& skip) {
             const QString taken = t.at(QStringLiteral("taken.bmp"));
             QFile(taken).setPermissions(QFile::ReadOwner);
             // The superuser writes any file but an immutable one.
             if (::access(QFile::encodeName(taken).constData(), W_OK) == 0)
                 setImmutable(taken, true);
             if (::access(QFile::encodeName(taken).constData(), W_OK) == 0) {
                 QFile(taken).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
                 skip = QStringLiteral("no file here is read-only to the superuser");
                 return std::optional<QString>();
             }
             return here(t);
         },
         [](const QString&) {},
         [](const QString& folder) {
             const QString taken = QDir(folder).filePath(QStringLiteral("taken.bmp"));
             setImmutable(taken, false);
             QFile(taken).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
         }},
        {"a folder that has gone", "taken", "The folder no longer exists.",
         [](BadInputTest& t, QString&) {
             const QString folder = t.at(QStringLiteral("gone"));
             QDir().mkdir(folder);
             return std::optional<QString>(folder);
         },
         [](const QString& folder) { QDir(folder).removeRecursively(); }, [](const QString&) {}, true},
    };
    std::set<std::string> made, skipped;
    for (const DialogOpener& p : dialogOpeners()) {
        if (!p.held)
            continue; // the load
        for (const FailedWrite& w : failures) {
            SCOPED_TRACE(p.purpose.toStdString() + ", " + w.name);
            freshCanvas();
            p.open(filled(6, 4, qRgb(1, 2, 3)));
            writeFile(at(QStringLiteral("taken.bmp")), kKept);
            const QString caption = frmCanvas().Caption(), filePath = FilePath;
            QString skip;
            const std::optional<QString> folder = w.make(*this, skip);
            if (!folder) {
                if (skipped.insert(w.name).second)
                    std::printf("[  SKIP    ] %s: %s\n", w.name, qPrintable(skip));
                continue;
            }
            made.insert(w.name);
            const QString target = QDir(*folder).filePath(QStringLiteral("taken.bmp"));
            FrmFile& d = frmFile();
            d.Dir1.setPath(*folder);
            d.TxtFile.setText(QString::fromLatin1(w.typed));
            w.spoil(*folder);
            fake.messages.clear();
            const int before = platform::trappedErrorCount();
            const Undo undo{[&] { w.undo(*folder); }};
            d.cmdOK.press();
            EXPECT_EQ(platform::trappedErrorCount() - before, 1) << "the failed write ends the save";
            expectTrappedErrors(1);
            const QString said = fake.messages.size() == 1 ? fake.messages[0].second : QString();
            EXPECT_EQ(said, QStringLiteral("The picture could not be saved as\r\n") + target + QStringLiteral("\r\n") +
                                QString::fromLatin1(w.why));
            EXPECT_TRUE(d.Visible()) << "the dialog stays open";
            EXPECT_EQ(FilePath, filePath);
            EXPECT_EQ(frmCanvas().Caption(), caption);
            if (w.folderGone) {
                EXPECT_FALSE(QFileInfo::exists(*folder)) << "nothing made the folder again";
                continue;
            }
            QStringList files;
            if (QFileInfo(target).isFile()) {
                QFile f(target);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                EXPECT_EQ(f.readAll(), kKept) << "the file that was there is intact";
                files << QStringLiteral("taken.bmp");
            }
            if (w.filler)
                files << QString::fromLatin1(w.filler);
            files.sort();
            EXPECT_EQ(QDir(*folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), files)
                << "no half-written file is left beside it";
        }
    }
    // Each way that can be made here was tried for every save.
    EXPECT_TRUE(made.count("a name that is a folder") && made.count("a folder that has gone") &&
                made.count("a file where a folder of the path was"));
    EXPECT_TRUE(made.count("a full disk") || made.count("a file larger than the disk takes"));
    EXPECT_TRUE(made.count("a read-only disk") || made.count("a folder that is not writable"));
}
