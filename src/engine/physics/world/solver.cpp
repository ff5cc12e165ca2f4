#include "engine/physics/world/solver.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/world/cluster.h"
#include "engine/physics/world/motion.h"
#include "engine/physics/world/touches.h"
#include "engine/scene/clock.h"

namespace skyrend {
namespace {

constexpr int kIterations = 12;
constexpr float kTouchingGap = 0.01f;   // m
constexpr float kRestingSpeed = 0.05f;  // m/s and rad/s

class World final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 private:
  /// Kinematic bodies come with their velocities.
  void saveKinematicState(btScalar /*seconds*/) override {}
};

const Fixture* fixtureOf(const btCollisionShape& shape) {
  return static_cast<const Fixture*>(shape.getUserPointer());
}

Cluster& clusterOf(const btCollisionObject& object) {
  return *static_cast<Cluster*>(object.getUserPointer());
}

bool shapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
  return a->isCompound() || b->isCompound() || fixtureOf(*a)->meets(*fixtureOf(*b));
}

/// Past the triangle that Bullet may have cut out of it.
const btCollisionShape& wholeShape(const btCollisionObjectWrapper& wrapper) {
  const btCollisionShape& shape = *wrapper.getCollisionShape();
  return fixtureOf(shape) ? shape : wholeShape(*wrapper.m_parent);
}

bool isLandTriangle(const btCollisionObjectWrapper& wrapper) {
  return wrapper.getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE &&
         fixtureOf(wholeShape(wrapper))->shape->isGround();
}

btVector3 deepestPoint(const btCollisionObjectWrapper& piece, btVector3 up) {
  const auto& convex = static_cast<const btConvexShape&>(*piece.getCollisionShape());
  const btTransform& place = piece.getWorldTransform();
  return place * convex.localGetSupportingVertex(place.getBasis().transpose() * -up);
}

/// Makes the point the touch of `other`'s deepest point with the plane of `surface` that faces
/// `up` through `onPlane`; `surface` is the point's B where `surfaceIsB`.
void touchPlane(btManifoldPoint& point, const btCollisionObjectWrapper& surface,
                const btCollisionObjectWrapper& other, bool surfaceIsB, btVector3 up,
                btVector3 onPlane) {
  const btVector3 deepest = deepestPoint(other, up);
  const btScalar depth = (deepest - onPlane).dot(up);
  const btVector3 onSurface = deepest - up * depth;
  point.m_distance1 = depth;
  point.m_normalWorldOnB = surfaceIsB ? up : -up;
  point.m_positionWorldOnA = surfaceIsB ? deepest : onSurface;
  point.m_positionWorldOnB = surfaceIsB ? onSurface : deepest;
  // Bullet keeps the points in the frames of the two bodies, not in those of their parts.
  const btTransform& body = other.getCollisionObject()->getWorldTransform();
  const btTransform& surfaceBody = surface.getCollisionObject()->getWorldTransform();
  point.m_localPointA = (surfaceIsB ? body : surfaceBody).invXform(point.m_positionWorldOnA);
  point.m_localPointB = (surfaceIsB ? surfaceBody : body).invXform(point.m_positionWorldOnB);
}

/// The land is solid all the way down, but Bullet meets each of its triangles as a thin shell: a
/// piece that comes down hard, or slides and spins on it, may sink past its middle and then be
/// pushed on through and fall for good; one that has sunk a little meets a triangle's edge, which
/// holds it as a kerb would. So a contact that does not push straight out of the land pushes up
/// through the face of its triangle instead, from the point of the other shape deepest below it.
void pushOutOfLand(btManifoldPoint& point, const btCollisionObjectWrapper& land,
                   const btCollisionObjectWrapper& other, bool landIsB) {
  if (!other.getCollisionShape()->isConvex()) return;
  const auto& triangle = static_cast<const btTriangleShape&>(*land.getCollisionShape());
  const btTransform& ground = land.getWorldTransform();
  const btVector3 corner = ground * triangle.m_vertices1[0];
  btVector3 up = ground.getBasis() * (triangle.m_vertices1[1] - triangle.m_vertices1[0])
                                         .cross(triangle.m_vertices1[2] - triangle.m_vertices1[0]);
  if (up.fuzzyZero()) return;
  up.normalize();
  if (up.y() < 0) up = -up;
  const btVector3 fromLand = landIsB ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
  if (fromLand.dot(up) > 0.99f) return;

  // A vehicle is set down with its wheels below the surface and rises on them; lifting it out at
  // once would fling it off its springs and its joints. It meets the land where it stands.
  const Cluster& piece = *fixtureOf(wholeShape(other))->cluster;
  const bool settling = piece.wheelCount() > 0 || piece.isTied();
  touchPlane(point, land, other, landIsB, up, settling ? deepestPoint(other, up) : corner);
}

/// Against a box far larger than itself, such as an airfield's slab a mile long, Bullet may find a
/// piece that lies in its top to touch a face far off, its end or its bottom, and so hold it as a
/// wall would. A piece well within the edges of the nearest face meets that face.
void meetNearestFace(btManifoldPoint& point, const btCollisionObjectWrapper& box,
                     const btCollisionObjectWrapper& other, bool boxIsB) {
  constexpr float kWithin = 2;  // times the piece's reach, from the face's edges
  if (box.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE ||
      !other.getCollisionShape()->isConvex()) {
    return;
  }
  const btVector3 half =
      static_cast<const btBoxShape&>(*box.getCollisionShape()).getHalfExtentsWithMargin();
  const btTransform& slab = box.getWorldTransform();
  const btTransform& place = other.getWorldTransform();
  const btVector3 centre = slab.invXform(place.getOrigin());
  btVector3 low, high;
  other.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
  const btScalar reach = (high - low).length() / 2;
  const btVector3 gaps = half - centre.absolute();
  const int axis = gaps.minAxis();
  for (int side = 0; side < 3; ++side) {
    if (side != axis && gaps[side] < kWithin * reach) return;
  }
  btVector3 face(0, 0, 0);
  face[axis] = centre[axis] < 0 ? -1 : 1;
  const btVector3 up = slab.getBasis() * face;
  // Bullet's own points are kept where they lie on the piece and face the right way, for they
  // are several and hold it steady; one it finds far off the piece would turn the piece about it.
  const btVector3 fromBox = boxIsB ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
  const btVector3 onPiece = boxIsB ? point.m_positionWorldOnA : point.m_positionWorldOnB;
  const btVector3 middle = place * ((low + high) / 2);
  if (fromBox.dot(up) > 0.99f && (onPiece - middle).length() <= reach) return;

  touchPlane(point, box, other, boxIsB, up, slab * (face * half[axis]));
}

bool markContact(btManifoldPoint& point, const btCollisionObjectWrapper* a, int /*partA*/,
                 int /*indexA*/, const btCollisionObjectWrapper* b, int /*partB*/, int /*indexB*/) {
  if (isLandTriangle(*b)) {
    pushOutOfLand(point, *b, *a, true);
  } else if (isLandTriangle(*a)) {
    pushOutOfLand(point, *a, *b, false);
  } else {
    meetNearestFace(point, *b, *a, true);
    meetNearestFace(point, *a, *b, false);
  }
  const btCollisionShape &shapeA = wholeShape(*a), &shapeB = wholeShape(*b);
  point.m_partId0 = shapeA.getUserIndex();
  point.m_partId1 = shapeB.getUserIndex();
  const float frictionA = fixtureOf(shapeA)->collider.friction;
  const float frictionB = fixtureOf(shapeB)->collider.friction;
  point.m_combinedFriction = frictionA == 0 || frictionB == 0 ? 0 : (frictionA + frictionB) / 2;
  return true;
}

bool fliesOver(const btBroadphaseProxy& flier, const btBroadphaseProxy& below) {
  const auto* object = static_cast<const btCollisionObject*>(below.m_clientObject);
  const Fixture* ground = fixtureOf(*object->getCollisionShape());
  if (!ground || !ground->shape->isGround()) return false;
  const Pose world = ground->pose().toLocal(Pose());
  const Bounds box{fromBullet(flier.m_aabbMin), fromBullet(flier.m_aabbMax)};
  return ground->shape->liesBelow(box.placed(world.position, world.rotation));
}

// Every aircraft is always within the bounds of the land and the sea; one look spares a test of
// each of its colliders.
void collidePair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                 const btDispatcherInfo& info) {
  if (!fliesOver(*pair.m_pProxy0, *pair.m_pProxy1) &&
      !fliesOver(*pair.m_pProxy1, *pair.m_pProxy0)) {
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  } else if (pair.m_algorithm) {
    pair.m_algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(std::exchange(pair.m_algorithm, nullptr));
  }
}

/// Little touches anything in the air, and beyond its pools Bullet turns to the heap.
btDefaultCollisionConstructionInfo withSmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return info;
}

}  // namespace

struct Solver::Parts {
  btDefaultCollisionConfiguration configuration{withSmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver constraints;
  World world{&dispatcher, &broadphase, &constraints, &configuration};
};

Solver::Solver() : parts_(std::make_unique<Parts>()) {
  gContactAddedCallback = markContact;
  gCompoundChildShapePairCallback = shapesMeet;
  parts_->dispatcher.setNearCallback(collidePair);
  parts_->world.setGravity({0, 0, 0});
  parts_->world.setForceUpdateAllAabbs(false);
  btContactSolverInfo& settings = parts_->world.getSolverInfo();
  settings.m_numIterations = kIterations;
  settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

Solver::~Solver() = default;

void Solver::add(btRigidBody& rigid, Mobility mobility, bool collides) {
  const bool dynamic = mobility == Mobility::Dynamic;
  rigid.setMassProps(dynamic ? 1 : 0, {0, 0, 0});
  rigid.updateInertiaTensor();
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (mobility == Mobility::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
  if (mobility == Mobility::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  rigid.setCollisionFlags(flags);
  rigid.setFlags(0);  // no gyroscopic term
  rigid.setSleepingThresholds(kRestingSpeed, kRestingSpeed);
  rigid.activate(true);

  constexpr int kMoving = btBroadphaseProxy::DefaultFilter,
                kFixed = btBroadphaseProxy::StaticFilter;
  const int partners = dynamic ? kMoving | kFixed : kMoving;
  parts_->world.addRigidBody(&rigid, dynamic ? kMoving : kFixed, collides ? partners : 0);
}

void Solver::remove(btRigidBody& rigid) {
  std::erase(moved_, &rigid);
  parts_->world.removeRigidBody(&rigid);
}

// Awake for one step, so that its contacts with sleeping bodies are looked at again. Left awake, it
// would have them looked at in every step after: the land, once the origin has shifted, with each
// wreck that has come to rest on it.
void Solver::moveStatic(btRigidBody& rigid, const btTransform& place) {
  rigid.setWorldTransform(place);
  if (rigid.getActivationState() == ISLAND_SLEEPING) moved_.push_back(&rigid);
  rigid.activate(true);
  parts_->world.updateSingleAabb(&rigid);
}

void Solver::add(btTypedConstraint& constraint) {
  constexpr bool kPassThroughEachOther = true;
  parts_->world.addConstraint(&constraint, kPassThroughEachOther);
}

void Solver::remove(btTypedConstraint& constraint) { parts_->world.removeConstraint(&constraint); }

void Solver::step() {
  parts_->world.stepSimulation(Clock::kStep, 0);
  for (btRigidBody* rigid : moved_) rigid->setActivationState(ISLAND_SLEEPING);
  moved_.clear();
}

void Solver::reportContacts(Touches& touches) const {
  for (int i = 0; i < parts_->dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *parts_->dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;
      const Cluster &a = clusterOf(*manifold.getBody0()), &b = clusterOf(*manifold.getBody1());
      for (Motion* motion : {a.motion(), b.motion()}) {
        if (motion) motion->touching = true;
      }
      touches.addContact(
          a.solid(point.m_partId0), b.solid(point.m_partId1),
          {fromBullet(point.getPositionWorldOnB()), fromBullet(point.m_normalWorldOnB)});
    }
  }
}

}  // namespace skyrend
