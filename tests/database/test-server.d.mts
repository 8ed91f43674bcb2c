// Types of the test server for the front end's TypeScript tests.
export declare const SCHEMA_FILE: string;
export declare const NAMESPACE: string;
export declare const DATABASE: string;
export declare const SEED_ADMIN: { name: string; password: string };
export declare const SEED_INVITES: Record<
  'open' | 'single' | 'revoked' | 'expired' | 'usedUp',
  { code: string; label: string; maxUses?: number; uses?: number; revoked?: boolean }
>;

export interface TestServerOptions {
  /** access-token lifetime instead of the schema's, a SurrealQL duration such as "3s" */
  tokenLifetime?: string;
  /** version text the server reports instead of the engine's */
  version?: string;
  /** false for a server with the schema but without the seed data */
  seed?: boolean;
}

export interface TestServer {
  url: string;
  port: number;
  /** Runs SurrealQL with every right and returns the results of all statements. */
  root(query: string, vars?: Record<string, unknown>): Promise<unknown[]>;
  close(): Promise<void>;
}

export declare function startTestServer(options?: TestServerOptions): Promise<TestServer>;
