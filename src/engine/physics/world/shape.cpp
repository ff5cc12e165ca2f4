/*
 * Answers ray casts, point tests and overlap tests for one collision geometry, and supplies the
 * Bullet shape for it. Each query first tries a closed form or a cheap rejection, and turns to
 * Bullet's iterative tests only for what is left. Bullet's shape has its origin at origin(), so
 * places are shifted by that before they go to Bullet. That shape is built by bullet() on first
 * need and then kept, and a mesh keeps its triangle tree as well, so that other shapes of the same
 * mesh can use it.
 */
#include "engine/physics/world/shape.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btSubSimplexConvexCast.h>
#include <btBulletCollisionCommon.h>

#include <stdexcept>

namespace skyrend {

/// Bullet's search tree over a mesh's triangles. It points into the mesh that owns it.
class TriangleTree {
 public:
  explicit TriangleTree(const CollisionMesh& mesh)
      : array_(describe(mesh)), shape_(&array_, true) {}

  btBvhTriangleMeshShape& shape() { return shape_; }

 private:
  // Copies no vertices or indices: Bullet gets addresses, counts and strides, so the mesh's two
  // vectors must not change while the tree lives. 36 indices make 12 triangles, each 12 bytes
  // after the last.
  static btTriangleIndexVertexArray describe(const CollisionMesh& mesh) {
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh.indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(mesh.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh.vertices.data());
    part.m_vertexStride = sizeof(Vec3);
    btTriangleIndexVertexArray array;
    array.addIndexedMesh(part);
    return array;
  }

  // Must stay declared before shape_, which takes its address and reads the triangles through it
  // while it builds the tree.
  btTriangleIndexVertexArray array_;
  btBvhTriangleMeshShape shape_;
};

namespace {

constexpr float kPlaneExtent = 1e7f;  // m
constexpr float kHullMargin = 0.02f;  // m

// The face entered looks back along the ray: one that enters along x with a direction of +0.8 gets
// a normal of -1 in x. A span without an axis of entry counts as a miss.
std::optional<SurfaceHit> castAtBox(const Bounds& box, const Ray& ray, float range) {
  const auto span = box.clip(ray, range);
  if (!span || span->enterAxis < 0) return std::nullopt;
  Vec3 normal;
  normal[span->enterAxis] = -sign(ray.direction[span->enterAxis]);
  return SurfaceHit{span->enter, normal};
}

// Needs a ray direction of unit length. With the centre 10 ahead and 3 aside and a radius of 5,
// depth is 25 - 9 = 16 and the hit is at 10 - 4 = 6. From inside the sphere the nearer crossing
// lies behind the origin, so distance is negative and the ray misses.
std::optional<SurfaceHit> castAtSphere(Vec3 center, float radius, const Ray& ray, float range) {
  const float nearest = dot(center - ray.origin, ray.direction);
  const float depth = square(radius) - lengthSquared(ray.at(nearest) - center);
  if (depth < 0) return std::nullopt;
  const float distance = nearest - std::sqrt(depth);
  if (distance < 0 || distance > range) return std::nullopt;
  return SurfaceHit{distance, normalized(ray.at(distance) - center)};
}

std::optional<SurfaceHit> castAtPlane(float level, const Ray& ray, float range) {
  // A level or climbing ray never comes down to the plane, and leaving here also keeps the
  // division below from a zero. From 10 above the level with a y direction of -0.5, the distance
  // is 20.
  if (ray.origin.y < level || ray.direction.y >= 0) return std::nullopt;
  const float distance = (level - ray.origin.y) / ray.direction.y;
  return distance <= range ? std::optional(SurfaceHit{distance, kUp}) : std::nullopt;
}

/// A ray straight down onto land needs only the height below it.
std::optional<SurfaceHit> castDownAtLand(const HeightField& field, const Bounds& bounds,
                                         const Ray& ray, float range) {
  const Vec3 from = ray.origin;
  if (from.x < bounds.low.x || from.x > bounds.high.x || from.z < bounds.low.z ||
      from.z > bounds.high.z || from.y < bounds.low.y) {
    return std::nullopt;
  }
  const float height = field.heightAt(from.x, from.z);
  const float distance = (from.y - height) / -ray.direction.y;
  // A negative distance means that the ray starts under the surface, which counts as a miss.
  if (distance < 0 || distance > range) return std::nullopt;

  // The slope of the triangle below, split as the height is.
  const float across = clamp(from.x / field.spacing, 0, static_cast<float>(field.columns - 1));
  const float along = clamp(from.z / field.spacing, 0, static_cast<float>(field.rows - 1));
  // On the far edge the last cell is used: with 5 columns and across at 4, column is 3 and the
  // point lies at the cell's far side. This needs at least two columns and two rows.
  const int column = std::min(truncateToInt(across), field.columns - 2);
  const int row = std::min(truncateToInt(along), field.rows - 2);
  const float first = field.sample(column, row), last = field.sample(column + 1, row + 1);
  // The diagonal runs from the cell's first corner to the opposite one. A point 0.7 across and 0.2
  // along lies on the side of the corner at column + 1, so that corner completes its triangle.
  const bool belowDiagonal = across - static_cast<float>(column) > along - static_cast<float>(row);
  const float corner =
      belowDiagonal ? field.sample(column + 1, row) : field.sample(column, row + 1);
  const float alongX = belowDiagonal ? corner - first : last - corner;
  const float alongZ = belowDiagonal ? last - corner : corner - first;
  // The rises are per cell, so the upward part is one spacing. A rise of 10 along x over a spacing
  // of 10 gives (-10, 10, 0), which leans back at 45 degrees.
  return SurfaceHit{distance, normalized(Vec3(-alongX, field.spacing, -alongZ))};
}

struct NearestHit final : btCollisionWorld::RayResultCallback {
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool /*inWorld*/) override {
    // The flag for the normal's frame can be ignored, as the shape is tested at the identity,
    // where both frames are the same.
    normal = normalized(fromBullet(result.m_hitNormalLocal));
    // The returned fraction shortens the ray for the tests that follow, so a later hit replaces
    // this one only if it is nearer.
    return m_closestHitFraction = result.m_hitFraction;
  }

  std::optional<Vec3> normal;
};

// `placeOfB` is in the axes of `a`. The distance found leaves out both margins, hence their sum in
// the comparison: a hull with 0.02 touches a triangle with 0 from 2 cm away. A search that fails
// without finding penetration counts as no touch.
bool convexesTouch(const btConvexShape& a, const btConvexShape& b, const btTransform& placeOfB) {
  btGjkEpaSolver2::sResults result;
  if (!btGjkEpaSolver2::Distance(&a, btTransform::getIdentity(), &b, placeOfB, {1, 0, 0}, result)) {
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
  }
  return result.distance <= a.getMargin() + b.getMargin();
}

struct TriangleSearch final : btTriangleCallback {
  TriangleSearch(const btConvexShape& convex, const btTransform& place)
      : convex(convex), place(place) {}

  void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
    // Bullet goes on to hand over every triangle in the box, so after the first touch the rest are
    // passed over here.
    if (found) return;
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    // Bullet's default margin would let the triangle touch things at a distance.
    triangle.setMargin(0);
    found = convexesTouch(triangle, convex, place);
  }

  const btConvexShape& convex;
  btTransform place;
  bool found = false;
};

// The cast is unchecked, so this is for convex kinds only. It builds the Bullet shape if there is
// none yet.
const btConvexShape& convexOf(const Shape& shape) {
  return static_cast<const btConvexShape&>(shape.bullet());
}

// `toCap` runs from the centre to the middle of a cap, along one positive axis. Bullet wants the
// whole length between the caps, hence the doubling.
std::unique_ptr<btCollisionShape> makeCapsule(float radius, Vec3 toCap) {
  if (toCap.x > 0) return std::make_unique<btCapsuleShapeX>(radius, 2 * toCap.x);
  if (toCap.z > 0) return std::make_unique<btCapsuleShapeZ>(radius, 2 * toCap.z);
  return std::make_unique<btCapsuleShape>(radius, 2 * toCap.y);
}

std::unique_ptr<btCollisionShape> makeHull(const CollisionMesh& mesh, Vec3 scale) {
  auto hull = std::make_unique<btConvexHullShape>();
  // `false` puts off working out the bounds for each point; recalcLocalAabb() does it once at the
  // end, after the margin is set, because the margin is part of them.
  for (const Vec3& vertex : mesh.vertices) hull->addPoint(toBullet(vertex * scale), false);
  hull->optimizeConvexHull();
  hull->setMargin(kHullMargin);
  hull->recalcLocalAabb();
  return hull;
}

// Bullet keeps only a pointer to the heights, so the field must outlive the shape. The split has
// to match the diagonal in castDownAtLand(), or the two would disagree about the surface within a
// cell.
std::unique_ptr<btCollisionShape> makeLand(const HeightField& field, const Bounds& bounds) {
  constexpr int kUpAxis = 1;
  constexpr bool kSplitFromFirstCorner = true;
  auto land = std::make_unique<btHeightfieldTerrainShape>(
      field.columns, field.rows, field.heights.data(), bounds.low.y, bounds.high.y, kUpAxis,
      kSplitFromFirstCorner);
  // Only the ground plan is scaled; the heights are used as they are.
  land->setLocalScaling({field.spacing, 1, field.spacing});
  return land;
}

}  // namespace

Shape::Shape(Geometry geometry) : geometry_(std::move(geometry)), bounds_(findBounds()) {
  // Bullet puts a height field's origin in the middle of its extent, while the field itself starts
  // at its first corner. With the centre set here, origin() makes up for that.
  if (geometry_.kind == Kind::Heights) geometry_.center = bounds_.center();
}

// Defined here, where btCollisionShape is complete, because the header only declares it and
// bullet_ has to delete one.
Shape::~Shape() = default;

Bounds Shape::findBounds() const {
  if (geometry_.kind == Kind::Plane) return {Vec3(-kPlaneExtent), {kPlaneExtent, 0, kPlaneExtent}};
  if (geometry_.kind == Kind::Heights) {
    const HeightField& field = *geometry_.heights;
    const auto [lowest, highest] = std::ranges::minmax(field.heights);
    // Samples stand on the cells' corners, so 5 columns at a spacing of 10 span 40.
    const Vec2 size = Vec2(field.columns - 1, field.rows - 1) * field.spacing;
    return {{0, lowest, 0}, {size.x, highest, size.y}};
  }
  // One sum serves the kinds without a mesh: a capsule with a half size of (0, 1, 0) and a radius
  // of 0.5 gets (0.5, 1.5, 0.5).
  if (!geometry_.mesh)
    return Bounds::around(geometry_.center, geometry_.halfSize + geometry_.radius);
  Bounds bounds;
  for (const Vec3& vertex : geometry_.mesh->vertices) bounds.include(vertex * geometry_.scale);
  return bounds;
}

float Shape::thickness() const {
  const Vec3 half = bounds_.halfSize();
  return std::min({half.x, half.y, half.z});
}

// About each axis a solid box has the sum of the other two squared half sizes over 3: half sizes
// of 1, 2 and 3 give 13 / 3 about x. For a sphere, 5 turns the same sum into 2/5 of the squared
// radius. Capsules, hulls and meshes count as their bounding box.
Vec3 Shape::unitInertia() const {
  const Vec3 squared = bounds_.halfSize() * bounds_.halfSize();
  const float divisor = geometry_.kind == Kind::Sphere ? 5 : 3;
  return (squared.x + squared.y + squared.z - squared) / divisor;
}

bool Shape::isGround() const {
  return geometry_.kind == Kind::Heights || geometry_.kind == Kind::Plane;
}

bool Shape::isPrimitive() const { return !geometry_.mesh && !geometry_.heights; }

bool Shape::liesBelow(const Bounds& box) const {
  constexpr int kMostSamples = 64;
  // Beside the land counts as above it, as long as the box's bottom is higher than the land's
  // lowest point; wholly beneath it does not.
  if (!box.touches(bounds_)) return box.low.y > bounds_.low.y;
  if (!geometry_.heights) return false;

  const HeightField& field = *geometry_.heights;
  // Gives the first sample of the cell, at most the last but one, so that adding 1 below stays in
  // the field. At a spacing of 10, a box from 12 to 27 covers samples 1 to 3.
  const auto cell = [&](float at, int count) {
    return static_cast<int>(clamp(at / field.spacing, 0, static_cast<float>(count - 2)));
  };
  const int firstColumn = cell(box.low.x, field.columns), firstRow = cell(box.low.z, field.rows);
  const int lastColumn = cell(box.high.x, field.columns) + 1;
  const int lastRow = cell(box.high.z, field.rows) + 1;
  // A wide box is not worth so many samples; false only sends the caller on to the full test.
  if ((lastColumn - firstColumn) * (lastRow - firstRow) > kMostSamples) return false;
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      // A triangle is nowhere higher than its highest corner, so looking at the samples is enough.
      if (field.sample(column, row) >= box.low.y) return false;
    }
  }
  return true;
}

std::optional<SurfaceHit> Shape::cast(const Ray& ray, float range, float girth) const {
  switch (geometry_.kind) {
    case Kind::Box: return castAtBox(bounds_.grown(girth), ray, range);
    case Kind::Sphere: return castAtSphere(geometry_.center, geometry_.radius + girth, ray, range);
    case Kind::Plane: return castAtPlane(girth, ray, range);
    case Kind::Heights:
      if (ray.direction.x == 0 && ray.direction.z == 0 && ray.direction.y < 0 && girth == 0)
        return castDownAtLand(*geometry_.heights, bounds_, ray, range);
      break;
    default: break;
  }
  // Of the kinds that get this far only a capsule can hold a point, so this is what makes a ray
  // from inside a capsule miss.
  if (holds(ray.origin, 0)) return std::nullopt;
  constexpr float kThin = 0.1f;  // m; up to here a plain ray, which is quicker, will do
  return girth > kThin && isConvex() ? rollAtConvex(ray, range, girth)
                                     : castThroughBullet(ray, range);
}

std::optional<SurfaceHit> Shape::rollAtConvex(const Ray& ray, float range, float girth) const {
  // Twice the girth lets the ball start clear of the bounds; with one girth it would start out
  // touching them.
  const auto span = bounds_.grown(2 * girth).clip(ray, range);
  if (!span) return std::nullopt;
  const btSphereShape ball(girth);
  btVoronoiSimplexSolver solver;
  btConvexCast::CastResult hit;
  const btTransform& here = btTransform::getIdentity();
  if (!btSubsimplexConvexCast(&ball, &convexOf(*this), &solver)
           .calcTimeOfImpact(toBullet(Pose{ray.at(span->enter) - origin()}),
                             toBullet(Pose{ray.at(span->leave) - origin()}), here, here, hit)) {
    return std::nullopt;
  }
  // The distance is to the ball's centre at the touch. With a span from 20 to 30 and a fraction of
  // 0.25 it is 22.5.
  return SurfaceHit{blend(span->enter, span->leave, hit.m_fraction), fromBullet(hit.m_normal)};
}

std::optional<SurfaceHit> Shape::castThroughBullet(const Ray& ray, float range) const {
  constexpr float kSlack = 0.5f;  // m, so that a surface on the bounds is crossed
  const auto span = bounds_.grown(kSlack).clip(ray, range);
  if (!span) return std::nullopt;
  const Vec3 from = ray.at(span->enter), to = ray.at(span->leave);
  // Spares Bullet's walk over the cells when the whole stretch of ray is above the ground.
  if (isGround() && liesBelow(Bounds::between(from, to))) return std::nullopt;

  NearestHit hit;
  btCollisionWorld::rayTestSingle(toBullet(Pose{from - origin()}), toBullet(Pose{to - origin()}),
                                  nullptr, &bullet(), btTransform::getIdentity(), hit);
  if (!hit.normal) return std::nullopt;
  return SurfaceHit{blend(span->enter, span->leave, hit.m_closestHitFraction), *hit.normal};
}

float Shape::distanceFromPrimitive(Vec3 point) const {
  if (geometry_.kind == Kind::Plane) return point.y;
  // For a capsule with a half size of (0, 1, 0) and a radius of 0.5, the point (3, 5, 0) is (3, 4,
  // 0) beyond its core, so 5 - 0.5 = 4.5 away.
  const Vec3 beyond = glm::abs(point - geometry_.center) - geometry_.halfSize;
  return length(glm::max(beyond, 0.f)) - geometry_.radius;
}

bool Shape::holds(Vec3 point, float girth) const {
  // A box grows with square corners here, as it does in cast(); the distance would round them off.
  if (geometry_.kind == Kind::Box) return bounds_.grown(girth).touches({point, point});
  return isPrimitive() && distanceFromPrimitive(point) <= girth;
}

bool Shape::isClearOf(Vec3 point, float radius) const {
  // False for meshes and land means that it is not known, not that they touch.
  return isPrimitive() && distanceFromPrimitive(point) > radius;
}

/// That belongs to a convex shape.
Vec3 Shape::somePoint() const {
  return geometry_.mesh ? geometry_.mesh->vertices.front() * geometry_.scale : origin();
}

bool Shape::overlaps(const Shape& other, const Pose& pose) const {
  const bool otherIsSphere = other.geometry_.kind == Kind::Sphere;
  if (otherIsSphere && isPrimitive()) {
    return distanceFromPrimitive(pose.toWorld(other.origin())) <= other.geometry_.radius;
  }
  const bool simpler = geometry_.kind == Kind::Sphere || !other.isConvex();
  // Swaps the roles, so that a sphere is always the one asked about and land or triangles do the
  // asking. The second call never swaps back.
  if (isConvex() && simpler) return other.overlaps(*this, pose.toLocal(Pose()));
  // Two shapes that are both not convex never overlap.
  return other.isConvex() && overlapsConvex(other, pose);
}

bool Shape::overlapsConvex(const Shape& convex, const Pose& pose) const {
  switch (geometry_.kind) {
    case Kind::Plane: {
      const btVector3 down = toBullet(pose.directionToLocal(-kUp));
      const Vec3 lowest = fromBullet(convexOf(convex).localGetSupportingVertex(down));
      // The supporting point is measured from Bullet's origin, hence the shift. If the convex
      // shape's lowest point is above 0, all of it is.
      return pose.toWorld(convex.origin() + lowest).y <= 0;
    }
    case Kind::Heights: return landOverlaps(convex, pose);
    case Kind::Triangles: return triangleTouches(convex, pose);
    default: {
      // Most of what a large trigger is asked about lies wholly within it.
      if (holds(pose.toWorld(convex.somePoint()), 0) || convex.holds(pose.toLocal(somePoint()), 0))
        return true;
      // Both Bullet shapes are centred on their own origins, so this is the place of the other's
      // centre as seen from this one's.
      const Pose place = Pose{origin()}.toLocal(pose.at(convex.origin()));
      return convexesTouch(convexOf(*this), convexOf(convex), toBullet(place));
    }
  }
}

bool Shape::landOverlaps(const Shape& convex, const Pose& pose) const {
  const Bounds box = convex.bounds().placed(pose.position, pose.rotation);
  if (liesBelow(box)) return false;
  // The nearest ground settles it for whatever is buried or huge, without a search of every cell.
  const Vec3 center = box.center();
  Vec3 ground = glm::clamp(center, bounds_.low, bounds_.high);
  ground.y = geometry_.heights->heightAt(ground.x, ground.z);
  // Clamping leaves the centre's ground plan alone only if it is over the land; beyond the edge,
  // being low does not make it buried.
  const bool buried = horizontal(ground) == horizontal(center) && center.y <= ground.y;
  return buried || convex.holds(pose.toLocal(ground), 0) || triangleTouches(convex, pose);
}

bool Shape::triangleTouches(const Shape& convex, const Pose& pose) const {
  // Shifted by origin() because the triangles come in the axes of Bullet's shape, as does the
  // place given to the search.
  const Bounds box = convex.bounds().placed(pose.position - origin(), pose.rotation);
  TriangleSearch search(convexOf(convex),
                        toBullet(Pose{origin()}.toLocal(pose.at(convex.origin()))));
  static_cast<const btConcaveShape&>(bullet()).processAllTriangles(&search, toBullet(box.low),
                                                                   toBullet(box.high));
  return search.found;
}

btCollisionShape& Shape::bullet() const {
  if (!bullet_) bullet_ = makeBulletShape();
  return *bullet_;
}

std::unique_ptr<btCollisionShape> Shape::makeBulletShape() const {
  const CollisionMesh* mesh = geometry_.mesh.get();
  switch (geometry_.kind) {
    case Kind::Box: return std::make_unique<btBoxShape>(toBullet(geometry_.halfSize));
    case Kind::Sphere: return std::make_unique<btSphereShape>(geometry_.radius);
    case Kind::Capsule: return makeCapsule(geometry_.radius, geometry_.halfSize);
    case Kind::Hull: return makeHull(*mesh, geometry_.scale);
    case Kind::Heights: return makeLand(*geometry_.heights, bounds_);
    case Kind::Plane: return std::make_unique<btStaticPlaneShape>(toBullet(kUp), 0);
    case Kind::Triangles:
      // The tree is built without scale and kept by the mesh; the wrapper adds this shape's scale,
      // so shapes of different sizes share one tree. The wrapper only points to it, and geometry_
      // keeps the mesh until bullet_ is gone.
      if (!mesh->tree) mesh->tree = std::make_shared<TriangleTree>(*mesh);
      return std::make_unique<btScaledBvhTriangleMeshShape>(&mesh->tree->shape(),
                                                            toBullet(geometry_.scale));
  }
  throw std::logic_error("unknown kind of geometry");
}

}  // namespace skyrend
