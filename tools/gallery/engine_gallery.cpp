// Builds one scene with every kind of engine node, advances it a little and saves the frame:
//   SDL_VIDEODRIVER=offscreen engine_gallery [out.png]

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/gfx/animate.h"
#include "engine/gfx/button.h"
#include "engine/gfx/clipping_node.h"
#include "engine/gfx/director.h"
#include "engine/gfx/draw_node.h"
#include "engine/gfx/label.h"
#include "engine/gfx/layer_color.h"
#include "engine/gfx/loading_bar.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/menu_item_toggle.h"
#include "engine/gfx/move_by.h"
#include "engine/gfx/repeat_forever.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/scroll_view.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_batch_node.h"
#include "engine/gfx/sprite_frame_cache.h"
#include "engine/platform/file_utils.h"
#include "gallery_pictures.h"

namespace {

// Both fonts are read from absolute paths, so they must be installed on the machine, unlike the
// pictures, which the program draws for itself.
const char* kLatin = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
const char* kArabic = "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";

using namespace engine;

// Z-order 50 keeps a caption above the panels, buttons and shapes, which use 30 or less. When the
// label cannot be created the result is null and nothing is added, so the scene is built without
// that caption.
Label* caption(Node* parent, const std::string& text, float x, float y) {
    Label* label = Label::createWithTTF(text, kLatin, 18);
    if (!label) return nullptr;
    label->setColor({235, 235, 235});
    label->setPosition(x, y);
    parent->addChild(label, 50);
    return label;
}

void buildCards(Scene* scene) {
    // A fan of cards as a seat deals them: rotated clockwise left to right, face down last.
    const float angles[] = {-10, -7, -4, -1, 2, 5, 8, 10};
    for (int i = 0; i < 8; ++i) {
        // The last card shows its back; before it, even indexes take h14 and odd ones s12, so
        // neighbours are easy to tell apart.
        Sprite* card =
            Sprite::create(i == 7 ? "cards/card_back.png" : (i % 2 ? "cards/s12.png" : "cards/h14.png"));
        if (!card) continue;
        // A step of 45 for cards 100 wide leaves each one overlapped by 55. The cards run from x =
        // 120 to 435, and the two outer ones sit 8 lower than the rest, which gives the fan its
        // curve.
        card->setPosition(120 + static_cast<float>(i) * 45.0f,
                          static_cast<float>(120 + (i == 0 || i == 7 ? 0 : 8)));
        card->setRotation(angles[i]);
        if (i == 3) card->setColor({180, 180, 180});  // a dimmed card
        // The rising z-order lays each card over the one on its left. Starting at 100 also puts
        // the whole fan above everything else in the scene, captions included.
        scene->addChild(card, 100 + i);
    }
    caption(scene, "sprites: rotation, z-order, tint", 280, 30);
}

void buildLayers(Scene* scene) {
    auto* panel = LayerColor::create(Color4B(250, 246, 232, 255), 420, 300);
    panel->setPosition(820, 460);
    scene->addChild(panel, 1);
    // At z-order 2 this layer is blended over the panel at 1; alpha 128 of 255 lets about half of
    // what is beneath show through.
    auto* dim = LayerColor::create(Color4B(0, 0, 0, 128), 200, 120);
    dim->setPosition(1000, 400);
    scene->addChild(dim, 2);
    caption(scene, "colour layer, alpha 128 over it", 1080, 390);

    // The labels and the menu are children of the panel, so their positions are relative to it: x
    // = 210 is the middle of its width of 420, and moving the panel moves them all.
    Label* title = Label::createWithTTF("Settings", kLatin, 48);
    title->setColor({15, 115, 195});
    title->setPosition(210, 260);
    panel->addChild(title, 3);
    // The text is spelled as UTF-8 bytes in hex escapes, which keeps the source in ASCII. It is
    // the one label set with kArabic.
    Label* arabic = Label::createWithTTF(
        "\xD8\xA7\xD9\x84\xD8\xA5\xD8\xB9\xD8\xAF\xD8\xA7\xD8\xAF\xD8\xA7\xD8\xAA "
        "\xD9\x88\xD8\xA7\xD9\x84\xD9\x84\xD8\xBA\xD8\xA9",
        kArabic, 34);  // "the settings and the language"
    arabic->setColor({59, 59, 59});
    arabic->setPosition(210, 205);
    panel->addChild(arabic, 3);
    Label* wrapped = Label::createWithTTF(
        "A label with a box width wraps its text inside the box and aligns each line to the left.", kLatin,
        20, Size(380, 0), TextHAlignment::Left);
    wrapped->setColor({59, 59, 59});
    wrapped->setPosition(210, 135);
    panel->addChild(wrapped, 3);

    auto* on = MenuItemImage::create("Buttons/switch_on.png", "Buttons/switch_on.png");
    auto* off = MenuItemImage::create("Buttons/switch_off.png", "Buttons/switch_off.png");
    auto* toggle = MenuItemToggle::createWithCallback({}, {on, off});
    toggle->setPosition(110, 50);
    // This toggle gets items of its own, because on and off already belong to the first one.
    auto* offToggle = MenuItemToggle::createWithCallback(
        {}, {MenuItemImage::create("Buttons/switch_on.png", "Buttons/switch_on.png"),
             MenuItemImage::create("Buttons/switch_off.png", "Buttons/switch_off.png")});
    // An index counts in the order of the item list, so 1 picks switch_off. The first toggle keeps
    // its initial choice, and the "0 / 1" label beside them names the two states.
    offToggle->setSelectedIndex(1);
    offToggle->setPosition(250, 50);
    panel->addChild(Menu::create(toggle, offToggle), 10);
    Label* states = Label::createWithTTF("0 / 1", kLatin, 18);
    states->setColor({59, 59, 59});
    states->setPosition(355, 50);
    panel->addChild(states, 10);
}

void buildButtons(Scene* scene) {
    // All three items get the same normal, selected and disabled pictures; only the state set on
    // each below makes them look different.
    auto* normal = MenuItemImage::create("Buttons/home.png", "Buttons/home_s.png", "Buttons/home_d.png");
    auto* pressed = MenuItemImage::create("Buttons/home.png", "Buttons/home_s.png", "Buttons/home_d.png");
    auto* disabled = MenuItemImage::create("Buttons/home.png", "Buttons/home_s.png", "Buttons/home_d.png");
    normal->setPosition(1200, 300);
    pressed->setPosition(1200, 210);
    // Called directly, this gives the pressed look without a touch, which an offscreen run has no
    // way to supply.
    pressed->selected();
    disabled->setPosition(1200, 120);
    disabled->setEnabled(false);
    scene->addChild(Menu::create(normal, pressed, disabled), 20);
    caption(scene, "image buttons: normal, selected, disabled", 1050, 40);

    Button* leave = Button::create("Buttons/btn_red.png", "Buttons/btn_red_s.png");
    // The title is set as text over the picture, so the button's PNG files hold a plain shape
    // without lettering.
    leave->setTitle("Leave game", kLatin, 36, Color3B::white());
    leave->setPosition(640, 120);
    scene->addChild(leave, 20);
    caption(scene, "titled button", 640, 60);
}

void buildProgressAndClip(Scene* scene) {
    Sprite* frame = Sprite::create("progress_bg.png");
    frame->setPosition(640, 740);
    scene->addChild(frame, 2);
    // The bar shares the frame's centre and lies one z-order above it. With 600 x 28 inside 620 x
    // 40, the frame shows 10 at each end and 6 above and below; at 60 % the filled part is 360
    // long.
    LoadingBar* bar = LoadingBar::create("progress_status.png", 60);
    bar->setPosition(640, 740);
    scene->addChild(bar, 3);
    caption(scene, "loading bar at 60 %", 640, 705);

    auto* stencil = DrawNode::create();
    stencil->drawSolidCircle({0, 0}, 50, 0, 32, Color4B(0, 255, 0, 255));
    auto* clip = ClippingNode::create(stencil);
    // The photo stays at the clip's origin, which is also the centre of the stencil's circle. A
    // disc 100 across therefore cuts 10 from each side of the 120-wide photo, and positioning the
    // clip moves both together.
    clip->addChild(Sprite::create("user/photo.png"));
    clip->setPosition(120, 600);
    scene->addChild(clip, 5);
    caption(scene, "clipping node: circle stencil", 120, 530);

    auto* shapes = DrawNode::create();
    // With only six segments the circle comes out as a hexagon, while the stencil above uses 32 to
    // look round.
    shapes->drawSolidCircle({0, 0}, 30, 0, 6, Color4B(255, 215, 0, 255));
    shapes->drawSolidRect({50, -20}, {110, 20}, Color4B(200, 60, 160, 200));
    shapes->setPosition(280, 600);
    scene->addChild(shapes, 5);
    caption(scene, "draw node", 320, 530);
}

void buildScrollAndAnimation(Scene* scene) {
    auto* view = ScrollView::create();
    view->setContentSize({300, 200});
    // The inner container is 520 high behind a frame of 200, so 320 of it is out of sight at a
    // time and there is something to scroll.
    view->setInnerContainerSize({300, 520});
    view->setPosition(440, 330);
    view->setTouchEnabled(true);
    // Z-order -1 keeps the grey background behind the rows, which are added at 1. It is as large
    // as the inner container, so it scrolls with them and leaves no gap.
    view->addChild(LayerColor::create(Color4B(240, 240, 240, 255), 300, 520), -1);
    for (int row = 0; row < 12; ++row) {
        Label* line = Label::createWithTTF(
            "Round " + std::to_string(row + 1) + "    +" + std::to_string(row * 13), kLatin, 22);
        line->setColor({59, 59, 59});
        // Anchored at the middle of the left edge, rows of different lengths all start at x = 20.
        // Their y falls by 40 a row, from 500 to 60 for the twelfth.
        line->setAnchorPoint({0, 0.5f});
        line->setPosition(20, 500 - static_cast<float>(row) * 40.0f);
        view->addChild(line, 1);
    }
    scene->addChild(view, 4);
    view->scrollBy(60);  // dragged a little: rows above the frame are cut
    caption(scene, "scroll view, dragged 60 up", 590, 310);

    // The frames must be registered before they can be looked up by name. If the plist cannot be
    // loaded, the wheel and its caption are left out and the rest of the scene stands.
    if (SpriteFrameCache::instance().addSpriteFramesWithFile("extensions/spin.plist")) {
        auto* batch = SpriteBatchNode::create("extensions/spin.png", 1);
        std::vector<SpriteFrame*> frames;
        for (int i = 1; i <= 12; ++i) {
            // Names count from 1, as in the plist: spin_1.gif is the cell at x = 0 and spin_12.gif
            // the one at x = 704. All come from spin.png, the texture of the batch that draws the
            // wheel.
            frames.push_back(
                SpriteFrameCache::instance().getSpriteFrameByName("spin_" + std::to_string(i) + ".gif"));
        }
        Sprite* wheel = Sprite::createWithSpriteFrame(frames[0]);
        wheel->setPosition(300, 450);
        batch->addChild(wheel);
        scene->addChild(batch, 6);
        // Twelve frames of 0.1 s make a full turn in 1.2 s.
        wheel->runAction(RepeatForever::create(Animate::create(Animation::create(frames, 0.1f))));
        caption(scene, "frame animation from a sheet", 300, 400);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "gallery.png";
    const auto folder = std::filesystem::temp_directory_path() / "trix_engine_gallery";
    // The pictures must exist and the search path must point at them before the builders run,
    // since those load them by relative names such as "cards/h14.png".
    gallery::writePictures(folder);
    FileUtils::setSearchPaths({folder.string()});

    Director& director = Director::instance();
    if (!director.createWindow(WindowOptions{.title = "Engine gallery", .offscreen = true})) return 1;
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(22, 100, 52, 255)), 0);
    buildCards(scene);
    buildLayers(scene);
    buildButtons(scene);
    buildProgressAndClip(scene);
    buildScrollAndAnimation(scene);
    Sprite* moving = Sprite::create("cards/h14.png");
    moving->setPosition(820, 200);
    moving->setScale(0.6f);
    // The sprite starts at x = 820 and ends at 940, right above its caption.
    moving->runAction(MoveBy::create(0.5f, {120, 0}));
    scene->addChild(moving, 30);
    caption(scene, "after a 0.5 s move by 120", 940, 130);
    director.runWithScene(scene);
    director.stepFrames(40);  // the move has ended and the wheel has turned four frames
    // Saving has to follow the steps, or the moving card would still be at its start, and precede
    // the shutdown. The result is kept so that the director is shut down either way and the exit
    // code still reports a failed save.
    const bool saved = director.saveFrameAsPng(out);
    std::printf("%s %s\n", saved ? "saved" : "could not save", out.c_str());
    director.shutdown();
    return saved ? 0 : 1;
}
