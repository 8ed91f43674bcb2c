import type { HandleClientError } from '@sveltejs/kit';

// Unexpected errors go to the console only; the page shows the error page inside the layout.
export const handleError: HandleClientError = ({ error }) => {
  console.error(error);
};
