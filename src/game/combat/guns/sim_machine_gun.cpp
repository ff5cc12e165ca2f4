/*
 * Fires the rounds of one barrel. Fire shows the flash and creates the round, launch gives it
 * velocity and pushes the carrier, and brief passes on the owner, side, tracer and fuse settings.
 * Those settings are held in fields that messages fill, so they must arrive before the shot they
 * are meant for.
 */
#include "game/combat/guns/sim_machine_gun.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/combat/guns/rounds.h"
#include "game/combat/guns/sim_bullet_flak.h"
#include "game/core/settings/global_graphics.h"
#include "game/core/show.h"
#include "game/flight/sim_aircraft.h"
#include "services/realtime/player.h"

namespace skyrend {

namespace {

constexpr int kRoundsPerTracer = 4;
constexpr float kFlashTime = 0.1f;      // s
constexpr float kRecoilPerShake = 100;  // N
constexpr float kHardestShake = 2000;
constexpr float kDoppler = 0.25f;

}  // namespace

COMPONENT(SimMachineGun,
          FIELDS(ownerPlayer, myTarget, timer, targetASL, mySide, simAircraft, aircraftRig,
                 goBullet, muzzleFlash, collidersToIgnore, bulletOutAtMuzzle, isObserver, isAI,
                 isDestroyed, tGunAim, recoil_factor, cameraVibration),
          MESSAGES(Fire, FireWithTarget, SetSide, SetOwnerPlayer, SetAIMode, SetAIAircraft,
                   SetObserverMode, SetTarget, SetTimer, SetTargetASL, Explode, HideFlash));

void SimMachineGun::onCreate() {
  // Fire skips a flash that is already lit, timer included, so one left on at the start would stay
  // on.
  HideFlash();
  const Round& round = *goBullet.root().get<Round>();
  muzzleSpeed_ = round.bulletSpeed;
  // With simplified graphics the recoil and shake keep their field values instead of following the
  // round.
  if (GlobalGraphics::simplifyGraphic == 1) return;
  recoil_factor = round.recoil_Force;
  cameraVibration = recoil_factor / kRecoilPerShake;
}

void SimMachineGun::onStart() {
  // A random start keeps several guns from lighting their tracers in step.
  sinceTracer_ = randomInt(0, kRoundsPerTracer);
  sound_ = get<AudioSource>();
  if (sound_) {
    sound_->setVolume(1);
    sound_->doppler = kDoppler;
  }
  if (tGunAim) object().lookAt(tGunAim->position(), tGunAim->up());
}

void SimMachineGun::FireWithTarget(Ref<Object> target) {
  myTarget = target;
  // Sent as a message rather than called directly, so other components that listen for "Fire" can
  // react too.
  broadcast("Fire");
}

void SimMachineGun::Fire() {
  if (isDestroyed) return;
  if (sound_) sound_->play();
  if (muzzleFlash && !muzzleFlash->activeSelf()) {
    muzzleFlash->setActive(true);
    callAfter("HideFlash", kFlashTime);
  }
  // The muzzle gives only the position; the direction is always the gun's own.
  const Object& muzzle = muzzleFlash && bulletOutAtMuzzle ? *muzzleFlash : object();
  Object& round = goBullet.instantiate(muzzle.position(), object().rotation());
  launch(round);
  brief(round);
}

void SimMachineGun::HideFlash() { show(muzzleFlash, false); }

void SimMachineGun::launch(Object& round) {
  // The round starts close to its own carrier, so the listed colliders must be ignored before it
  // moves.
  if (const Ref<Collider> collider = round.get<Collider>()) collider->ignore(collidersToIgnore);
  const Ref<Body> carrier = simAircraft ? simAircraft->myRigid : aircraftRig;
  // The push acts at the gun's position, so an off-centre gun also turns its carrier. A
  // SimAircraft is not pushed here.
  if (!simAircraft && carrier && recoil_factor > 0 && !isObserver) {
    carrier->addForceAt(-object().forward() * recoil_factor, object().position());
  }
  // A tank shell has no body: it moves itself.
  if (const Ref<Body> body = round.get<Body>()) {
    // Velocities add as vectors: 820 m/s fired straight ahead from a carrier at 100 m/s leaves at
    // 920.
    body->velocity = round.forward() * muzzleSpeed_ + (carrier ? carrier->velocity : Vec3());
  }
}

void SimMachineGun::brief(Object& round) {
  // An observer's round gets neither owner nor side, except for a flak fuse.
  if (isObserver) {
    // The master deals all flak, also that of other players' guns.
    if (const Ref<SimBulletFlak> fuse = round.get<SimBulletFlak>()) fuse->SetSide(mySide);
  } else {
    if (!isAI) {
      if (ownerPlayer) round.send("SetOwnerPlayer", ownerPlayer);
      if (const Ref<Camera> camera = Camera::main()) {
        camera->broadcast("ShakeCamera", std::min(cameraVibration, kHardestShake));
      }
    }
    round.send("SetSide", mySide);
  }
  // A starting count of 3 lights the first round, then every fourth.
  if (++sinceTracer_ >= kRoundsPerTracer) {
    sinceTracer_ = 0;
    round.send("SetTracer");
  }
  round.send("SetTimer", timer);
  round.send("SetTargetASL", targetASL);
}

}  // namespace skyrend
