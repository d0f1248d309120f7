/*
 * Reads the menu's data into a MenuData and refuses it, naming the field at fault, when something
 * does not fit. Each widget is checked on its own as it is read, down through its children, while
 * whatever depends on other widgets is gathered in one MenuChecks shared by all canvases. Once the
 * canvases are read, the gathered references, components, bar counts and store offers are compared
 * with the whole. The code after a failed check goes on to use the checked value, so it relies on
 * fail not returning.
 */
#include "content/menu_loader.h"

#include <map>
#include <set>

#include "content/menu_bindings.h"
#include "frontend/StoreLinks.h"

namespace content {
namespace {

// The words the data uses for kinds. A new WidgetKind cannot be written in data until it has an
// entry here.
const std::map<std::string, WidgetKind, std::less<>> kKinds{
    {"panel", WidgetKind::Panel},
    {"button", WidgetKind::Button},
    {"text", WidgetKind::Text},
    {"image", WidgetKind::Image},
    {"slider", WidgetKind::Slider},
    {"dragArea", WidgetKind::DragArea},
    {"sceneLoader", WidgetKind::SceneLoader},
    {"inputField", WidgetKind::InputField},
    {"specificationBars", WidgetKind::SpecificationBars},
    {"vehicleIcons", WidgetKind::VehicleIcons},
    {"characterButtons", WidgetKind::CharacterButtons},
    {"levelButtons", WidgetKind::LevelButtons},
};

const std::map<std::string, BarsOf, std::less<>> kBarOwners{
    {"vehicles", BarsOf::Vehicles},
    {"characters", BarsOf::Characters},
};

// Ranges of the menu's numbers: screen units of a 1920 x 1080 canvas and
// beyond it, seconds, metres, colour channels.
constexpr NumberRange kScreenUnits{-100000.0, 100000.0};
// Starts at 0 because a "hideAfter" of 0 stands for no timed hide.
constexpr NumberRange kSeconds{0.0, 3600.0};
// Signed, since it serves heights as well as the showcase's distance; the garage camera's distance
// has its own range that starts at 0.1.
constexpr NumberRange kCameraMetres{-1000.0, 1000.0};
constexpr NumberRange kShowcaseSpeed{-3600.0, 3600.0};  // degrees a second
constexpr NumberRange kVehicleSide{0.1, 100.0};         // metres (a character's too)
constexpr NumberRange kChannel{0.0, 1.0};
// One range for the numbers of all calls, whatever the component makes of them. Only the store's
// offer call gets a closer check, in readStoreOffers.
constexpr IntRange kCallArgument{-1000000, 1000000};
constexpr IntRange kSortingOrder{-1000, 1000};
constexpr IntRange kLevelList{0, 1000};
// With a minimum of 1, a widget without bindings leaves the key out and does not write an empty
// list; the same goes for roles.
constexpr ListSize kBindings{1, 100};
constexpr ListSize kRoles{1, 100};
constexpr ListSize kLabels{1, 100};
constexpr ListSize kChildren{0, 1000};
constexpr ListSize kCanvases{1, 100};
constexpr ListSize kMenuVehicles{1, 50};
constexpr ListSize kMenuCharacters{1, 50};
constexpr IntRange kCharacterIndex{-1000, 1000};
constexpr IntRange kTextBytes{0, 1000};
// May be empty, which is the right length when the menu has no specification bars for that owner.
constexpr ListSize kSpecification{0, 100};
constexpr ListSize kStoreOffers{1, 20};
constexpr IntRange kOfferVideos{1, 100};
constexpr IntRange kOfferCoins{0, 1000000};

// What the whole file is checked for once every widget is read.
struct MenuChecks {
    // Starts with the garage's object, so bindings can show and hide it like a widget, and a
    // widget that takes the same name is refused as a duplicate.
    std::set<std::string> names{kGarageObject};
    std::map<std::string, std::string> roleFields;  // role -> the field that filled it
    // A button may name a widget that comes later in the data, so names cannot be looked up at
    // once. The reader is kept beside the name so that a late failure still points at the binding
    // that caused it.
    std::vector<std::pair<DataReader, std::string>> objectReferences;
    // Placed components -> the field that placed them; roles and calls that
    // reach a placed component, with their field.
    std::map<std::string, std::string, std::less<>> components;
    std::vector<std::pair<DataReader, std::string>> componentUsers;
    // The number of bars of each owner's set, once it is read.
    std::map<BarsOf, std::size_t> specificationBars;
    // The store offers the buttons ask for, by place.
    std::vector<std::pair<DataReader, int>> storeOfferCalls;
};

// Has to match the key in the call table letter by letter. If the two drift apart nothing fails;
// the offer numbers just go unchecked.
constexpr std::string_view kStoreOfferCall = "StoreScript.ShowRewardedAd";

// A role or call that reaches a component the data must place.
void noteComponentUser(const DataReader& field, std::string_view roleOrCall, MenuChecks& checks) {
    // The owner is a view into the role's or call's own text, which belongs to a widget still
    // being read, so a string copy is stored for the check at the end.
    if (const std::string_view owner = placedOwnerOf(roleOrCall); !owner.empty()) {
        checks.componentUsers.emplace_back(field, std::string(owner));
    }
}

engine::Vector2 pairOr(const DataReader& reader, const std::string& name,
                       engine::Vector2 fallback) {
    // The fallback is returned as it is, without the range check that a value from the data gets.
    return reader.has(name) ? reader.member(name).asPair(kScreenUnits) : fallback;
}

std::vector<float> numbers(const DataReader& reader, const std::string& name, std::size_t count,
                           NumberRange range) {
    // Equal lower and upper sizes fix the length, which is why callers may index the result up to
    // count - 1 without a test.
    return reader.list<float>(name, {count, count},
                              [range](const DataReader& entry) { return entry.asNumber(range); });
}

WidgetKind readKind(const DataReader& widget) {
    const std::string kind = widget.text("kind");
    const auto found = kKinds.find(kind);
    if (found == kKinds.end()) widget.member("kind").fail("unknown kind \"" + kind + "\"");
    return found->second;
}

// Each part falls back by itself: a rect with only "size" [200, 50] keeps the centre anchor and
// pivot and an "at" of zero, and a widget without a rect is 100 by 100.
WidgetRectData readRect(const DataReader& widget) {
    WidgetRectData rect;
    if (!widget.has("rect")) return rect;
    const DataReader at = widget.member("rect");
    rect.anchor = pairOr(at, "anchor", rect.anchor);
    rect.at = pairOr(at, "at", rect.at);
    rect.size = pairOr(at, "size", rect.size);
    rect.pivot = pairOr(at, "pivot", rect.pivot);
    // The range of screen units allows negative numbers, which suit "at" but not a size; zero
    // passes. The default size is positive, so reaching the failure means the data does have a
    // "size" to point at.
    if (rect.size.x < 0.0f || rect.size.y < 0.0f)
        at.member("size").fail("expected a size of 0 or more");
    return rect;
}

BindingData readBinding(const DataReader& reader, MenuChecks& checks) {
    BindingData binding;
    binding.call = reader.text("call");
    // The call's name decides which further key is read: "argument" for a number, "object" for a
    // named object, neither for the rest.
    const std::optional<CallArgument> argument = menuCallArgument(binding.call);
    if (!argument) reader.member("call").fail("unknown call \"" + binding.call + "\"");
    noteComponentUser(reader.member("call"), binding.call, checks);
    if (*argument == CallArgument::Number) {
        binding.argument = reader.integer("argument", kCallArgument);
        // Only noted for now, because the store's offers are read after the canvases.
        if (binding.call == kStoreOfferCall)
            checks.storeOfferCalls.emplace_back(reader.member("argument"), *binding.argument);
    } else if (*argument == CallArgument::Object) {
        binding.object = reader.text("object");
        checks.objectReferences.emplace_back(reader.member("object"), binding.object);
    }
    return binding;
}

std::vector<BindingData> readBindings(const DataReader& widget, const std::string& name,
                                      MenuChecks& checks) {
    if (!widget.has(name)) return {};
    return widget.list<BindingData>(
        name, kBindings, [&checks](const DataReader& entry) { return readBinding(entry, checks); });
}

// Looks at fields the widget already has, so kind must be read before this is asked, and group too
// when the need is CanvasGroup.
bool fitsRole(RoleNeed need, const WidgetData& widget) {
    switch (need) {
        case RoleNeed::Object:
            return true;
        case RoleNeed::Text:
            return widget.kind == WidgetKind::Text;
        case RoleNeed::Image:
            return widget.kind == WidgetKind::Image;
        case RoleNeed::Slider:
            return widget.kind == WidgetKind::Slider;
        case RoleNeed::InputField:
            return widget.kind == WidgetKind::InputField;
        case RoleNeed::CanvasGroup:
            return widget.group;
    }
    // Reached only by a value outside the enumeration. Leaving out a default case lets compilers
    // warn when a new RoleNeed is not handled above.
    return false;
}

void readRoles(const DataReader& reader, WidgetData& widget, MenuChecks& checks) {
    if (!reader.has("roles")) return;
    widget.roles = reader.list<std::string>("roles", kRoles,
                                            [](const DataReader& entry) { return entry.asText(); });
    // Failures below point at the whole list, so the messages name the role themselves.
    const DataReader roles = reader.member("roles");
    for (const std::string& role : widget.roles) {
        const std::optional<RoleShape> shape = menuRole(role);
        if (!shape) roles.fail("unknown role \"" + role + "\"");
        if (!fitsRole(shape->need, widget)) {
            roles.fail("role \"" + role + "\" does not fit a widget of this kind");
        }
        // Comes before the skip for repeating roles, because a list field needs its owner placed
        // just as a single field does.
        noteComponentUser(roles, role, checks);
        if (shape->repeats) continue;
        // try_emplace leaves an existing entry alone, so on a clash the message can name the field
        // that filled the role first.
        const auto [earlier, added] = checks.roleFields.try_emplace(role, roles.field());
        if (!added) roles.fail("role \"" + role + "\" is already filled by " + earlier->second);
    }
}

void readComponent(const DataReader& reader, WidgetData& widget, MenuChecks& checks) {
    if (!reader.has("component")) return;
    widget.component = reader.text("component");
    const DataReader field = reader.member("component");
    const std::optional<bool> repeats = menuComponentRepeats(widget.component);
    if (!repeats) field.fail("unknown component \"" + widget.component + "\"");
    if (!fitsRole(menuComponentNeed(widget.component), widget)) {
        field.fail("the component \"" + widget.component + "\" does not fit a widget of this kind");
    }
    // Repeating components are entered as well, since the final check asks only whether a
    // component is somewhere in the data. Two texts with CoinBar pass; a second widget with
    // Profile fails and names the first.
    const auto [earlier, added] = checks.components.try_emplace(widget.component, field.field());
    if (!added && !*repeats) {
        field.fail("the component \"" + widget.component + "\" is already on " + earlier->second);
    }
}

void readGenerated(const DataReader& reader, WidgetData& widget, MenuChecks& checks) {
    // Read for widgets of every kind, not only generated ones; without the keys the defaults of
    // WidgetData stay.
    widget.columns = reader.integer("columns", {1, kMaxGridColumns}, widget.columns);
    widget.cell = pairOr(reader, "cell", widget.cell);
    if (widget.kind == WidgetKind::SpecificationBars) {
        if (reader.has("for")) {
            const std::string owner = reader.text("for");
            const auto found = kBarOwners.find(owner);
            if (found == kBarOwners.end()) {
                reader.member("for").fail("expected \"vehicles\" or \"characters\"");
            }
            widget.barsOf = found->second;
        }
        widget.labels = reader.list<std::string>(
            "labels", kLabels, [](const DataReader& entry) { return entry.asText(); });
        // The number of labels is kept as the length each vehicle's or character's specification
        // must have. A second set for the same owner finds the entry taken and fails; without
        // "for", a set counts as the vehicles'.
        if (!checks.specificationBars.try_emplace(widget.barsOf, widget.labels.size()).second) {
            reader.fail("the vehicles and the characters have one set of specification bars each");
        }
    } else if (widget.kind == WidgetKind::LevelButtons) {
        widget.levelList = reader.integer("list", kLevelList);
    }
}

WidgetData readWidget(const DataReader& reader, MenuChecks& checks) {
    WidgetData widget;
    widget.name = reader.text("name");
    if (widget.name.empty()) reader.member("name").fail("expected a name");
    // The set is shared by all canvases and their children, so a name must be unique in the whole
    // menu and not just among siblings.
    if (!checks.names.insert(widget.name).second) {
        reader.member("name").fail("the name \"" + widget.name + "\" is used twice");
    }
    widget.kind = readKind(reader);
    widget.shown = reader.flag("shown", true);
    widget.rect = readRect(reader);
    if (reader.has("text")) widget.text = reader.text("text");
    widget.interactable = reader.flag("interactable", true);
    if (widget.kind == WidgetKind::InputField) {
        widget.characterLimit = reader.integer("characterLimit", kTextBytes, 0);
    }
    // Runs before "group" is read, which works because the placeable components need only Object
    // or Text. One that needed a canvas group would have to be checked after that flag.
    readComponent(reader, widget, checks);
    widget.backdrop = reader.flag("backdrop", false);
    widget.group = reader.flag("group", false);
    widget.hideAfter = reader.number("hideAfter", kSeconds, 0.0f);
    readRoles(reader, widget, checks);
    // A slider's "onChange" bindings are stored in onClick too, so the builder finds the main
    // bindings of both sorts in one field.
    widget.onClick =
        readBindings(reader, widget.kind == WidgetKind::Slider ? "onChange" : "onClick", checks);
    widget.onDown = readBindings(reader, "onDown", checks);
    widget.onUp = readBindings(reader, "onUp", checks);
    readGenerated(reader, widget, checks);
    // Children come last, so a parent's name, roles and component are entered first and a clash
    // between the two is reported on the child.
    if (reader.has("children")) {
        widget.children = reader.list<WidgetData>(
            "children", kChildren,
            [&checks](const DataReader& child) { return readWidget(child, checks); });
    }
    return widget;
}

CanvasData readCanvas(const DataReader& reader, MenuChecks& checks) {
    // The canvas and its root widget share one object in the data: "sortingOrder" stands beside
    // the root's "name" and "kind".
    return {reader.integer("sortingOrder", kSortingOrder, 0), readWidget(reader, checks)};
}

engine::Color readColour(const DataReader& reader) {
    if (!reader.has("colour")) return engine::Color::white();
    const std::vector<float> rgb = numbers(reader, "colour", 3, kChannel);
    return {rgb[0], rgb[1], rgb[2]};
}

std::vector<int> readSpecification(const DataReader& reader, std::size_t bars) {
    std::vector<int> values =
        reader.list<int>("specification", kSpecification,
                         [](const DataReader& entry) { return entry.asInteger(kPercentage); });
    // The count comes from the labels of the matching bars: with four labels, each specification
    // must hold exactly four percentages.
    if (values.size() != bars) {
        reader.member("specification")
            .fail("expected one value for each of the " + std::to_string(bars) +
                  " specification bars");
    }
    return values;
}

engine::Vector3 readSize(const DataReader& reader, engine::Vector3 fallback) {
    if (!reader.has("size")) return fallback;
    const std::vector<float> size = numbers(reader, "size", 3, kVehicleSide);
    return {size[0], size[1], size[2]};
}

// A vehicle of the garage: the town's vehicle of the same place, with one
// value for each specification bar.
MenuVehicleData readVehicle(const DataReader& reader, const VehicleData* town, std::size_t bars) {
    MenuVehicleData vehicle;
    vehicle.name = reader.text("name");
    // Must come before the comparison below, which reads the town's vehicle through the pointer.
    if (!town) reader.fail("the town has no vehicle in this place");
    // Vehicles are matched by place and not by name, so the same names in another order are
    // refused.
    if (vehicle.name != town->name) {
        reader.member("name").fail("expected \"" + town->name + "\", the town's vehicle here");
    }
    vehicle.price = reader.integer("price", {0, kMaxVehiclePrice});
    vehicle.specification = readSpecification(reader, bars);
    vehicle.size = readSize(reader, vehicle.size);
    vehicle.colour = readColour(reader);
    return vehicle;
}

// The store's offers, and every offer button asking for one of them.
std::vector<MenuStoreOfferData> readStoreOffers(const DataReader& menu, const MenuChecks& checks) {
    std::vector<MenuStoreOfferData> offers;
    // Without a "store" the list stays empty, and then a single button asking for an offer is
    // enough to fail below.
    if (menu.has("store")) {
        offers = menu.member("store").list<MenuStoreOfferData>(
            "offers", kStoreOffers, [](const DataReader& offer) {
                return MenuStoreOfferData{offer.integer("videos", kOfferVideos),
                                          offer.integer("coins", kOfferCoins)};
            });
    }
    for (const auto& [argument, place] : checks.storeOfferCalls) {
        // Places count from 0: with three offers, 0 to 2 pass and 3 fails. The test for negatives
        // is needed because the range for call arguments lets them through.
        if (place < 0 || place >= static_cast<int>(offers.size())) {
            argument.fail("no store offer " + std::to_string(place) + " among the " +
                          std::to_string(offers.size()) + " of 'store.offers'");
        }
    }
    return offers;
}

MenuCharacterData readCharacter(const DataReader& reader, std::size_t bars) {
    MenuCharacterData character;
    character.name = reader.text("name");
    if (character.name.empty()) reader.member("name").fail("expected a name");
    character.price = reader.integer("price", {0, kMaxVehiclePrice});
    character.specification = readSpecification(reader, bars);
    character.size = readSize(reader, character.size);
    character.colour = readColour(reader);
    return character;
}

std::vector<MenuVehicleData> readVehicles(const DataReader& menu, const TownData& town,
                                          std::size_t bars) {
    // Counts the entries as the list hands them over, to pair each with the town's vehicle of the
    // same place.
    std::size_t index = 0;
    std::vector<MenuVehicleData> vehicles =
        menu.list<MenuVehicleData>("vehicles", kMenuVehicles, [&](const DataReader& vehicle) {
            // Past the town's last vehicle the match is null, so readVehicle reports the surplus
            // entry and nothing is read beyond the end.
            const VehicleData* match =
                index < town.vehicles.size() ? &town.vehicles[index] : nullptr;
            ++index;
            return readVehicle(vehicle, match, bars);
        });
    // Catches the menu having too few: with four in the town and three here, each of the three
    // matched, and only the count shows the gap. A fifth would have failed already.
    if (vehicles.size() != town.vehicles.size()) {
        menu.member("vehicles")
            .fail("expected the town's " + std::to_string(town.vehicles.size()) + " vehicles");
    }
    return vehicles;
}

std::string readLink(const DataReader& links, const std::string& name) {
    const std::string link = links.text(name);
    // Asks the frontend's own StoreLinks, so the rule for an openable address is kept in one
    // place; the text is stored unchanged.
    if (!StoreLinks::IsOpenable(link)) {
        links.member(name).fail("expected an http, https or store address without spaces");
    }
    return link;
}

}  // namespace

// The canvases must be read before the vehicles, characters and store offers, which are checked
// against what the widgets asked for and how many bars they show.
MenuData readMenu(const DataReader& menu, const TownData& town) {
    MenuData data;
    MenuChecks checks;
    const DataReader links = menu.member("links");
    data.links = {readLink(links, "store"), readLink(links, "developer"),
                  readLink(links, "privacy")};
    const DataReader stand = menu.member("stand");
    data.stand = stand.point("at");
    data.standYaw = stand.number("yaw", kYawDegrees, 0.0f);
    const DataReader camera = menu.member("garageCamera");
    data.cameraDistance = camera.number("distance", {0.1, 1000.0});
    data.cameraHeight = camera.number("height", kCameraMetres, data.cameraHeight);
    data.cutSceneSeconds = menu.member("cutScene").number("seconds", {0.1, 3600.0});
    const DataReader showcase = menu.member("showcase");
    data.showcaseDistance = showcase.number("distance", kCameraMetres);
    data.showcaseHeight = showcase.number("height", kCameraMetres, data.showcaseHeight);
    data.showcaseSpeed = showcase.number("speed", kShowcaseSpeed, data.showcaseSpeed);
    data.canvases = menu.list<CanvasData>(
        "canvases", kCanvases,
        [&checks](const DataReader& canvas) { return readCanvas(canvas, checks); });
    // Runs after the last canvas, so a binding may name a widget of another canvas, or one further
    // down its own.
    for (const auto& [reference, name] : checks.objectReferences) {
        if (!checks.names.contains(name)) reference.fail("no widget is named \"" + name + "\"");
    }
    // Proves that each placed component used by a role or call is on some widget, but says nothing
    // about order; the builder still has to add components before it fills roles.
    for (const auto& [user, owner] : checks.componentUsers) {
        if (!checks.components.contains(owner)) {
            user.fail("no widget carries the component \"" + owner + "\"");
        }
    }
    // Indexing the map adds a 0 when there is no set of bars for the vehicles, and then their
    // specifications must be empty lists.
    data.vehicles = readVehicles(menu, town, checks.specificationBars[BarsOf::Vehicles]);
    if (menu.has("characters")) {
        const std::size_t bars = checks.specificationBars[BarsOf::Characters];
        data.characters = menu.list<MenuCharacterData>(
            "characters", kMenuCharacters,
            [bars](const DataReader& character) { return readCharacter(character, bars); });
    }
    data.firstCharacter = menu.integer("firstCharacter", kCharacterIndex, 0);
    // Called even if no "store" is present, because it also checks the offer numbers noted while
    // the widgets were read.
    data.storeOffers = readStoreOffers(menu, checks);
    return data;
}

}  // namespace content
