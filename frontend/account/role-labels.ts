import type { Role } from './account-store.svelte';

/** The names of the roles as every page shows them. */
export const roleLabels: Readonly<Record<Role, string>> = {
  admin: 'Admin',
  tutor: 'Tutor',
  mitglied: 'Mitglied',
};

/** The label of a role; a role outside the three shows as an empty label. */
export function roleLabel(role: string): string {
  return Object.hasOwn(roleLabels, role) ? roleLabels[role as Role] : '';
}
