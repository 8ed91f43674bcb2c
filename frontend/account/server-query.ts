// One statement sent to the study group's server, answered in JSON form: record keys as text,
// datetimes as ISO-8601 texts with one to nine digits of a second.
import type { Surreal } from 'surrealdb';

/** The error of a write the server accepted as a query but refused to carry out. */
export class RefusedWriteError extends Error {
  constructor() {
    super('Der Server hat die Änderung abgelehnt.');
    this.name = 'RefusedWriteError';
  }
}

/** The result of the query's single statement; rejects when the statement fails. */
export async function single<T>(
  db: Surreal,
  text: string,
  vars?: Record<string, unknown>,
): Promise<T> {
  const [result] = await db.query(text, vars).json();
  return result as T;
}

/**
 * The rows a write returned. The server answers a write it refuses (a forbidden record, a value
 * out of range) with no rows rather than an error, and that must never pass as saved.
 */
export async function written<T>(
  db: Surreal,
  text: string,
  vars?: Record<string, unknown>,
): Promise<T[]> {
  const rows = await single<T[] | T | undefined>(db, text, vars);
  const list = rows === undefined ? [] : Array.isArray(rows) ? rows : [rows];
  if (list.length === 0) throw new RefusedWriteError();
  return list;
}

/** The rows as a map from the text in `field` to the row's other members. */
export function keyedBy<K extends string, T>(
  rows: ({ [F in K]: string } & T)[],
  field: K,
): Record<string, T> {
  const map: Record<string, T> = {};
  for (const row of rows) {
    const { [field]: key, ...rest } = row;
    map[key] = rest as T;
  }
  return map;
}
