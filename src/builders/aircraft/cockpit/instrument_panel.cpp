/*
 * Builds the instrument panel of a cockpit from the sheets that readPanel returns. Each instrument
 * becomes a child of "Panel", scaled so that its own unit is the dial's radius, and gets its
 * needles and its gauge there. Dials and bezels never move, so they are merged into two meshes,
 * while cards and tapes stay objects that can turn or scroll. The faces are collected along the
 * way and painted into one texture at the end, on a material that the caller also receives.
 */
#include "builders/aircraft/cockpit/instrument_panel.h"

#include "builders/aircraft/cockpit/instrument_faces.h"
#include "builders/geometry/mesh_shapes.h"
#include "engine/content/object_reader.h"
#include "engine/render/mesh_renderer.h"
#include "game/cockpit/gauges/dial_panel.h"
#include "game/cockpit/gauges/needle_gauges.h"

namespace skyrend {
namespace {

constexpr float kRadius = 0.0385f;  // m
// A bezel is 2 * 1.09 * 0.0385 = 0.084 m across, so neighbours clear each other by about a
// millimetre.
constexpr float kPitch = 0.085f;    // m from one dial to the next
constexpr float kLayerGap = 0.03f;  // radii, from one needle to the next

std::string panelOf(const AircraftSheet& sheet) {
  if (!sheet.panel.empty()) return sheet.panel;
  return sheet.nation == Nation::Usa || sheet.nation == Nation::Britain ? "Imperial" : "Metric";
}

Mesh bezel() {
  Mesh ring = revolve({{1.09f, 0}, {1.07f, -0.1f}, {1.01f, -0.1f}, {0.98f, 0}}, 28);
  for (const float angle : {45.f, 135.f, 225.f, 315.f}) {
    const Vec3 screw = Vec3(sinDeg(angle), cosDeg(angle), 0) * 1.27f;
    ring.append(rod(screw, screw - kForward * 0.06f, 0.06f, 6));
  }
  return ring;
}

/// Their rotation is zero where the face reads zero.
void addNeedles(const InstrumentSheet& sheet, Object& instrument) {
  // Angles on a face run clockwise, hence the minus. A dial that reads from 0 with the default
  // start has its zero at -150 degrees, so its hub is turned by +150.
  Object& hub = instrument.addChild("Hub", {}, fromEuler(0, 0, -sheet.face.angleOf(0)));
  float lift = kLayerGap;
  for (const std::string& name : sheet.needles) {
    // The first needle lies two gaps out, because a tape takes the first.
    lift += kLayerGap;
    MeshRenderer::addTo(hub.addChild(name, -kForward * lift),
                        Library<Mesh>::get("meshes/needles/" + name),
                        Library<Material>::get("materials/Needle"));
  }
}

void addTape(const FaceSheet& face, Object& instrument) {
  const auto material = Material::unlit();
  material->setTexture("_MainTex", paintTape(face));
  MeshRenderer::addTo(instrument.addChild("Tape", -kForward * kLayerGap),
                      std::make_shared<Mesh>(tapeMesh()), material);
}

/// The gauge finds its needles and its inputs from beside them. Only then may it move away.
void addGauge(const InstrumentSheet& sheet, Object& instrument, Object& instruments) {
  Object& gauge = instrument.addChild(sheet.name + " Gauge");
  readObject(sheet.object, gauge);
  if (const auto dial = gauge.get<TableGauge>()) {
    // The gauge takes its scale from the printed face, so the two agree even where readPanel has
    // fitted the scale to the tanks.
    dial->UnitPerDash = sheet.face.to;
    dial->table() = {0, sheet.face.sweep};
    dial->isReverse = true;  // clockwise
  }
  if (sheet.alwaysOn) gauge.setParent(instruments);
}

}  // namespace

std::shared_ptr<Material> addInstrumentPanel(AircraftBuild& build, Object& interior,
                                             Object& instruments) {
  const std::vector<InstrumentSheet> sheets =
      readPanel(panelOf(build.sheet), build.sheet.engines.fuel);
  // A copy, because the texture set on it below belongs to this panel alone.
  const auto print = std::make_shared<Material>(*Library<Material>::get("materials/DialPrint"));
  std::vector<FaceSheet> faces;
  Mesh discs;
  Mesh bezels;
  Object& panel = interior.addChild("Panel", {0, -kTopRowDrop, kPanelDistance});
  panel.add<DialPanel>();
  for (const InstrumentSheet& sheet : sheets) {
    using enum FaceSheet::Kind;
    Object& instrument = panel.addChild(sheet.name, Vec3(sheet.cell.x, -sheet.cell.y, 0) * kPitch);
    instrument.setLocalScale(Vec3(kRadius));
    const auto onPanel = [&](const Mesh& mesh) {
      return placed(scaled(mesh, Vec3(kRadius)), instrument.localPosition());
    };
    const Mesh face = faceMesh(faces.size());
    // Sheets of every kind add a face, tapes too, so the size read just before is this one's
    // index.
    faces.push_back(sheet.face);
    if (sheet.face.kind == Dial) discs.append(onPanel(face));
    if (sheet.face.kind == Card)
      MeshRenderer::addTo(instrument.addChild("Card"), std::make_shared<Mesh>(face), print);
    if (sheet.face.kind == Dial || sheet.face.kind == Card) bezels.append(onPanel(bezel()));
    if (sheet.face.kind == Tape) addTape(sheet.face, instrument);
    addNeedles(sheet, instrument);
    addGauge(sheet, instrument, instruments);
  }
  // Only now is the list of faces complete. The cards already hold this same material, so they get
  // the picture as well.
  print->setTexture("_MainTex", paintFaces(std::move(faces)));
  MeshRenderer::addTo(panel, std::make_shared<Mesh>(discs), print);
  MeshRenderer::addTo(panel.addChild("Bezels"), std::make_shared<Mesh>(bezels),
                      Library<Material>::get("materials/Bezel"));
  return print;
}

}  // namespace skyrend
