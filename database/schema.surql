-- Zahlenhain: the database of a study group's server.
--
-- Apply it as the server's root user (README, "Online mode: the study group's server"); applying
-- it again updates every definition in place and keeps the data. Every rule the app relies on is
-- enforced here, by the engine: the app itself is never trusted.

DEFINE NAMESPACE IF NOT EXISTS zahlenhain;
USE NS zahlenhain;
DEFINE DATABASE IF NOT EXISTS lernhilfe;
USE DB lernhilfe;

-- ---------------------------------------------------------------------------------------------
-- Who is asking. Every permission below goes through these, so a blocked or deleted profile
-- loses its access with its next statement, whatever tokens or open connections it still holds.
-- They throw instead of answering false: a refused write must fail loudly, not look like a write
-- that found nothing to change.

DEFINE FUNCTION OVERWRITE fn::me() {
    IF $auth = NONE {
        THROW "Nicht angemeldet.";
    };
    LET $me = (SELECT blocked, role FROM ONLY $auth);
    IF $me = NONE {
        THROW "Dieses Profil gibt es nicht mehr.";
    };
    IF $me.blocked = true {
        THROW "Dieses Profil ist gesperrt.";
    };
    RETURN $me;
};

DEFINE FUNCTION OVERWRITE fn::active() {
    RETURN fn::me() != NONE;
};

DEFINE FUNCTION OVERWRITE fn::role() {
    RETURN fn::me().role ?? 'mitglied';
};

-- ---------------------------------------------------------------------------------------------
-- Profiles. Names are unique; the password is kept only as an Argon2 hash that nobody can read.
-- Roles and blocking are set by administrators, never on a profile by itself.

DEFINE TABLE OVERWRITE profile SCHEMAFULL
    PERMISSIONS
        FOR select WHERE id = $auth OR fn::role() = 'admin'
        FOR create NONE
        FOR update WHERE id != $auth AND fn::role() = 'admin'
        FOR delete WHERE (id = $auth AND fn::active()) OR fn::role() = 'admin';

-- A blocked profile may still see its own id, role and blocked flag (the checks above read them)
-- but not its name, so it can no longer load itself as signed in.
DEFINE FIELD OVERWRITE name ON profile TYPE string READONLY
    ASSERT string::len($value) >= 2 AND string::len($value) <= 40
    PERMISSIONS FOR select WHERE (id = $auth AND blocked != true) OR fn::role() = 'admin';
DEFINE FIELD OVERWRITE password_hash ON profile TYPE string PERMISSIONS NONE;
DEFINE FIELD OVERWRITE role ON profile TYPE option<string>
    ASSERT $value = NONE OR $value IN ['mitglied', 'tutor', 'admin'];
DEFINE FIELD OVERWRITE blocked ON profile TYPE option<bool>;
DEFINE FIELD OVERWRITE created ON profile TYPE datetime VALUE $before OR time::now() READONLY;

DEFINE INDEX OVERWRITE profile_name ON profile FIELDS name UNIQUE;

-- Deleting a profile deletes everything it owns or wrote. Its invitations stay, so codes already
-- handed out keep working until an administrator revokes them.
DEFINE EVENT OVERWRITE profile_deleted ON profile WHEN $event = 'DELETE' THEN {
    DELETE progress WHERE owner = $before.id;
    DELETE exercise WHERE owner = $before.id;
    DELETE note WHERE owner = $before.id;
    DELETE owncard WHERE owner = $before.id;
    DELETE comment WHERE author = $before.id;
};

-- The server always keeps an administrator who can sign in: the last active one can be neither
-- demoted, blocked nor deleted, by another administrator, by itself or by root. Every such change
-- also writes the one guard record, so two administrators demoting each other at the same moment
-- conflict and only one of them commits; without it, each would still see the other as admin.
DEFINE TABLE OVERWRITE admin_guard SCHEMAFULL PERMISSIONS NONE;
DEFINE FIELD OVERWRITE changed ON admin_guard TYPE datetime;

DEFINE EVENT OVERWRITE last_admin ON profile
    WHEN $before.role = 'admin' AND $before.blocked != true
        AND ($event = 'DELETE' OR $after.role != 'admin' OR $after.blocked = true)
    THEN {
        UPSERT admin_guard:only SET changed = time::now();
        IF count(SELECT id FROM profile WHERE role = 'admin' AND blocked != true) = 0 {
            THROW "Der letzte Admin kann weder herabgestuft noch gesperrt noch gelöscht werden.";
        };
    };

-- ---------------------------------------------------------------------------------------------
-- Invitations. The code itself is never stored, only its SHA-256, and nobody reads that back.

DEFINE TABLE OVERWRITE invite SCHEMAFULL
    PERMISSIONS
        FOR select, update, delete
            WHERE fn::role() = 'admin' OR (fn::role() = 'tutor' AND created_by = $auth)
        FOR create WHERE fn::role() IN ['tutor', 'admin'];

DEFINE FIELD OVERWRITE code_hash ON invite TYPE string READONLY PERMISSIONS FOR select NONE
    ASSERT string::len($value) = 64;
DEFINE FIELD OVERWRITE label ON invite TYPE string DEFAULT '' READONLY
    ASSERT string::len($value) <= 80;
DEFINE FIELD OVERWRITE created ON invite TYPE datetime VALUE $before OR time::now() READONLY;
DEFINE FIELD OVERWRITE expires ON invite TYPE datetime READONLY;
DEFINE FIELD OVERWRITE max_uses ON invite TYPE option<int> READONLY
    ASSERT $value = NONE OR $value >= 1;
-- Only sign-up (which runs without a signed-in profile) counts uses; what a profile sends is
-- discarded.
DEFINE FIELD OVERWRITE uses ON invite TYPE int
    VALUE IF $auth = NONE { $value ?? 0 } ELSE { $before ?? 0 };
DEFINE FIELD OVERWRITE revoked ON invite TYPE bool DEFAULT false;
DEFINE FIELD OVERWRITE created_by ON invite TYPE option<record<profile>>
    VALUE $before OR $auth READONLY;

DEFINE INDEX OVERWRITE invite_code ON invite FIELDS code_hash UNIQUE;

-- ---------------------------------------------------------------------------------------------
-- Learning data: only its owner reads or writes it, administrators included. Card progress,
-- exercise states and notes are keyed by [profile, key]; the owner is taken from that key, so a
-- record filed under another profile is refused.

DEFINE TABLE OVERWRITE progress SCHEMAFULL
    PERMISSIONS FOR select, create, update, delete WHERE owner = $auth AND fn::active();
DEFINE FIELD OVERWRITE owner ON progress TYPE record<profile> VALUE meta::id(id)[0];
DEFINE FIELD OVERWRITE card ON progress TYPE string ASSERT string::len($value) <= 200;
DEFINE FIELD OVERWRITE box ON progress TYPE int ASSERT $value >= 1 AND $value <= 5;
DEFINE FIELD OVERWRITE reviewed ON progress TYPE datetime;
DEFINE INDEX OVERWRITE progress_owner ON progress FIELDS owner;

DEFINE TABLE OVERWRITE exercise SCHEMAFULL
    PERMISSIONS FOR select, create, update, delete WHERE owner = $auth AND fn::active();
DEFINE FIELD OVERWRITE owner ON exercise TYPE record<profile> VALUE meta::id(id)[0];
DEFINE FIELD OVERWRITE key ON exercise TYPE string ASSERT string::len($value) <= 200;
DEFINE FIELD OVERWRITE status ON exercise TYPE string ASSERT $value IN ['erledigt', 'unsicher'];
DEFINE FIELD OVERWRITE updated ON exercise TYPE datetime;
DEFINE INDEX OVERWRITE exercise_owner ON exercise FIELDS owner;

DEFINE TABLE OVERWRITE note SCHEMAFULL
    PERMISSIONS FOR select, create, update, delete WHERE owner = $auth AND fn::active();
DEFINE FIELD OVERWRITE owner ON note TYPE record<profile> VALUE meta::id(id)[0];
DEFINE FIELD OVERWRITE key ON note TYPE string ASSERT string::len($value) <= 200;
DEFINE FIELD OVERWRITE text ON note TYPE string ASSERT string::len($value) <= 20000;
DEFINE FIELD OVERWRITE updated ON note TYPE datetime;
DEFINE INDEX OVERWRITE note_owner ON note FIELDS owner;

DEFINE TABLE OVERWRITE owncard SCHEMAFULL
    PERMISSIONS FOR select, create, update, delete WHERE owner = $auth AND fn::active();
DEFINE FIELD OVERWRITE owner ON owncard TYPE record<profile> VALUE $before OR $auth READONLY;
DEFINE FIELD OVERWRITE topic ON owncard TYPE string ASSERT string::len($value) <= 40;
DEFINE FIELD OVERWRITE q ON owncard TYPE string ASSERT string::len($value) <= 4000;
DEFINE FIELD OVERWRITE a ON owncard TYPE string ASSERT string::len($value) <= 4000;
DEFINE FIELD OVERWRITE created ON owncard TYPE datetime VALUE $before OR time::now() READONLY;
DEFINE INDEX OVERWRITE owncard_owner ON owncard FIELDS owner;

-- ---------------------------------------------------------------------------------------------
-- Comments: every signed-in profile reads and writes them; the author edits the text; the author
-- or an administrator deletes. Author, name and time are the server's.

DEFINE TABLE OVERWRITE comment SCHEMAFULL
    PERMISSIONS
        FOR select, create WHERE fn::active()
        FOR update WHERE author = $auth AND fn::active()
        FOR delete WHERE author = $auth AND fn::active() OR fn::role() = 'admin';

DEFINE FIELD OVERWRITE chapter ON comment TYPE string READONLY
    ASSERT $value IN ['kap1', 'kap2', 'kap3', 'kap4', 'kap5', 'kap6', 'kap7', 'kap8'];
DEFINE FIELD OVERWRITE text ON comment TYPE string
    ASSERT string::len(string::trim($value)) >= 1 AND string::len($value) <= 2000;
DEFINE FIELD OVERWRITE created ON comment TYPE datetime VALUE $before OR time::now() READONLY;
DEFINE FIELD OVERWRITE author ON comment TYPE record<profile> VALUE $before OR $auth READONLY;
DEFINE FIELD OVERWRITE author_name ON comment TYPE string
    VALUE $before OR (SELECT VALUE name FROM ONLY $auth) READONLY;
DEFINE INDEX OVERWRITE comment_chapter ON comment FIELDS chapter;

-- ---------------------------------------------------------------------------------------------
-- Signing up and in. Sign-up needs a valid invitation code and counts its use in the same
-- transaction that creates the profile, so parallel sign-ups cannot overdraw a code and a failed
-- sign-up uses none. Refusals name "Einladungscode" and "gesperrt", the words the app looks for.

DEFINE ACCESS OVERWRITE profile ON DATABASE TYPE RECORD
    SIGNUP {
        IF string::len($name) < 2 OR string::len($name) > 40 OR string::trim($name) != $name {
            THROW "Der Name muss 2 bis 40 Zeichen lang sein.";
        };
        IF string::len($password) < 6 OR string::len($password) > 256 {
            THROW "Das Passwort muss 6 bis 256 Zeichen lang sein.";
        };
        IF $code = NONE OR string::len($code) > 64 {
            THROW "Einladungscode ungültig oder abgelaufen.";
        };
        LET $invite = (
            SELECT id, uses, max_uses FROM ONLY invite
            WHERE code_hash = crypto::sha256($code)
                AND revoked = false
                AND expires > time::now()
                AND (max_uses = NONE OR uses < max_uses)
            LIMIT 1
        );
        IF $invite = NONE {
            THROW "Einladungscode ungültig oder abgelaufen.";
        };
        LET $profile = (
            CREATE ONLY profile SET name = $name, password_hash = crypto::argon2::generate($password)
        );
        UPDATE $invite.id SET uses += 1;
        RETURN $profile.id;
    }
    SIGNIN {
        IF string::len($password) > 256 {
            RETURN NONE;
        };
        LET $profile = (SELECT id, password_hash, blocked FROM ONLY profile WHERE name = $name LIMIT 1);
        IF $profile = NONE OR crypto::argon2::compare($profile.password_hash, $password) = false {
            RETURN NONE;
        };
        IF $profile.blocked = true {
            THROW "Dieses Profil ist gesperrt.";
        };
        RETURN $profile.id;
    }
    WITH REFRESH
    AUTHENTICATE {
        IF $auth != NONE {
            fn::me();
        };
        RETURN $auth;
    }
    DURATION FOR GRANT 30d, FOR TOKEN 15m, FOR SESSION 12h;
