// What administrators do with the profiles of their server. The server decides: a role change,
// block or deletion it refuses (another role than admin, the own profile, the last admin)
// changes nothing, and that is reported as a failure.
import { RecordId, type Surreal } from 'surrealdb';
import type { Role } from './account-store.svelte';
import { single, written } from './server-query';

/** One profile as listed. */
export interface UserRow {
  id: string;
  name: string;
  role: Role;
  blocked: boolean;
  created: string;
}

const profileRecord = (id: string) => new RecordId('profile', id);

export function listUsers(db: Surreal): Promise<UserRow[]> {
  return single<UserRow[]>(
    db,
    "SELECT meta::id(id) AS id, name, role ?? 'mitglied' AS role, blocked ?? false AS blocked, created FROM profile ORDER BY name",
  );
}

export async function setUserRole(db: Surreal, id: string, role: Role): Promise<void> {
  await written(db, 'UPDATE $profile SET role = $role RETURN id', {
    profile: profileRecord(id),
    role,
  });
}

export async function setUserBlocked(db: Surreal, id: string, blocked: boolean): Promise<void> {
  await written(db, 'UPDATE $profile SET blocked = $blocked RETURN id', {
    profile: profileRecord(id),
    blocked,
  });
}

/** Deletes the profile with its learning data and comments (the server's cascade). */
export async function deleteUser(db: Surreal, id: string): Promise<void> {
  await written(db, 'DELETE $profile RETURN id', { profile: profileRecord(id) });
}
